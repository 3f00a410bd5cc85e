#pragma once

#include "models/fleet/TrailerInspectionModel.h"
#include "models/inspections/VehicleInspectionModel.h"

#include <QQmlEngine>

// TrailerInspection: the types of a trailer's inspection (TrailerInspection.RUPMS, ...).
struct TrailerInspectionModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(TrailerInspectionModel)
    QML_NAMED_ELEMENT(TrailerInspection)
    QML_UNCREATABLE("Error: only enums")
};

// VehicleInspectionStatus: the types, gauges and stickers of a vehicle
// inspection (VehicleInspectionStatus.Inbound, VehicleInspectionStatus.Half).
struct VehicleInspectionModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(VehicleInspectionModel)
    QML_NAMED_ELEMENT(VehicleInspectionStatus)
    QML_UNCREATABLE("Error: only enums")
};
