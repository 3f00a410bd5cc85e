/*
 * Registers both inspection records under names that QML can use but not create: a page receives
 * its record from C++, and declaring one fails with a message that names the edit factory.
 */
#pragma once

#include "models/inspections/MultipointVehicleInspectionModel.h"
#include "models/inspections/VehicleInspectionModel.h"

#include <QQmlEngine>

// The inspection records behind the vehicle and multipoint inspection pages.
struct VehicleInspectionModelForeign
{
    Q_GADGET
    QML_FOREIGN(VehicleInspectionModel)
    QML_NAMED_ELEMENT(VehicleInspectionModel)
    QML_UNCREATABLE("The edit factory makes the vehicle inspection record.")
};

struct MultipointVehicleInspectionModelForeign
{
    Q_GADGET
    QML_FOREIGN(MultipointVehicleInspectionModel)
    QML_NAMED_ELEMENT(MultipointVehicleInspectionModel)
    QML_UNCREATABLE("The edit factory makes the multipoint inspection record.")
};
