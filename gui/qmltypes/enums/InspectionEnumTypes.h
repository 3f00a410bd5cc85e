#pragma once

#include "models/fleet/TrailerInspectionModel.h"

#include <QQmlEngine>

// TrailerInspection: the types of a trailer's inspection (TrailerInspection.RUPMS, ...).
struct TrailerInspectionModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(TrailerInspectionModel)
    QML_NAMED_ELEMENT(TrailerInspection)
    QML_UNCREATABLE("Error: only enums")
};
