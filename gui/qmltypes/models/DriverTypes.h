#pragma once

#include "models/drivers/DriverModel.h"
#include "models/eld/EldLogModel.h"

#include <QQmlEngine>

// The driver record behind the driver page, made by the edit factory.
struct DriverModelForeign
{
    Q_GADGET
    QML_FOREIGN(DriverModel)
    QML_NAMED_ELEMENT(DriverModel)
};

struct EldLogModelForeign
{
    Q_GADGET
    QML_FOREIGN(EldLogModel)
    QML_NAMED_ELEMENT(EldLogModel)
    QML_UNCREATABLE("The hours-of-service status comes with its driver record.")
};
