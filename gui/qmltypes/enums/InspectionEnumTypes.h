#pragma once

#include "models/inspections/VehicleInspectionModel.h"

#include <QQmlEngine>

// VehicleInspectionStatus: the types, gauges and stickers of a vehicle
// inspection (VehicleInspectionStatus.Inbound, VehicleInspectionStatus.Half).
struct VehicleInspectionModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(VehicleInspectionModel)
    QML_NAMED_ELEMENT(VehicleInspectionStatus)
    QML_UNCREATABLE("Error: only enums")
};
