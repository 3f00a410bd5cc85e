#pragma once

#include "models/orders/OrderModel.h"
#include "models/orders/OrderStopModel.h"

#include <QQmlEngine>

// Order: the enumerations of OrderModel (Order.Quote, Order.Assigned, ...).
struct OrderModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(OrderModel)
    QML_NAMED_ELEMENT(Order)
    QML_UNCREATABLE("Error: only enums")
};

// OrderStop: the stop types and statuses (OrderStop.SplitDrop, ...).
struct OrderStopModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(OrderStopModel)
    QML_NAMED_ELEMENT(OrderStop)
    QML_UNCREATABLE("Error: only enums")
};
