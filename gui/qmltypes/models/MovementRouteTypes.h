#pragma once

#include "models/planning/MovementLocationsListModel.h"
#include "models/planning/MovementWaypointsListModel.h"
#include "models/planning/OrderMovementsListModel.h"

#include <QQmlEngine>

// The movements of an order on the order page's route map.
struct OrderMovementsListModelForeign
{
    Q_GADGET
    QML_FOREIGN(OrderMovementsListModel)
    QML_NAMED_ELEMENT(OrderMovementsListModel)
};

// A movement's route and its stop list, reached through the movement rows.
struct MovementLocationsListModelForeign
{
    Q_GADGET
    QML_FOREIGN(MovementLocationsListModel)
    QML_NAMED_ELEMENT(MovementLocationsListModel)
    QML_UNCREATABLE("Made by OrderMovementsListModel for each movement.")
};

struct MovementWaypointsListModelForeign
{
    Q_GADGET
    QML_FOREIGN(MovementWaypointsListModel)
    QML_NAMED_ELEMENT(MovementWaypointsListModel)
    QML_UNCREATABLE("Made by OrderMovementsListModel for each movement.")
};
