#pragma once

#include "models/drivers/DriverModel.h"

#include <QQmlEngine>

// The driver record behind the driver page, made by the edit factory.
struct DriverModelForeign
{
    Q_GADGET
    QML_FOREIGN(DriverModel)
    QML_NAMED_ELEMENT(DriverModel)
};

// EldLogModel, the driver's truck's status, is registered with the dispatch types.
