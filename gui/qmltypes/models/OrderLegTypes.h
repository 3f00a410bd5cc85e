#pragma once

#include "models/orders/DispatchEmptyMoveModel.h"
#include "models/orders/OrderMovementModel.h"
#include "models/orders/OrderStopModel.h"

#include <QQmlEngine>

// The records of an order's stops and movements and of a new empty move;
// the edit factory makes them for their windows.
struct OrderStopModelForeign
{
    Q_GADGET
    QML_FOREIGN(OrderStopModel)
    QML_NAMED_ELEMENT(OrderStopModel)
    QML_UNCREATABLE("The edit factory makes the stop record.")
};

struct OrderMovementModelForeign
{
    Q_GADGET
    QML_FOREIGN(OrderMovementModel)
    QML_NAMED_ELEMENT(OrderMovementModel)
    QML_UNCREATABLE("The edit factory makes the movement record.")
};

struct DispatchEmptyMoveModelForeign
{
    Q_GADGET
    QML_FOREIGN(DispatchEmptyMoveModel)
    QML_NAMED_ELEMENT(DispatchEmptyMoveModel)
    QML_UNCREATABLE("The edit factory makes the empty move record.")
};
