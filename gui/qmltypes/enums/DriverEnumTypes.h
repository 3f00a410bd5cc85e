#pragma once

#include "models/drivers/DriverModel.h"

#include <QQmlEngine>

// Driver: the enumerations of DriverModel (Driver.Company, Driver.GuaranteedMiles, ...).
struct DriverModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(DriverModel)
    QML_NAMED_ELEMENT(Driver)
    QML_UNCREATABLE("Error: only enums")
};
