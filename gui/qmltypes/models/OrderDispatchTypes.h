#pragma once

#include "models/orders/OrderDispatchModel.h"
#include "models/orders/OrderLTLPayUnitModel.h"

#include <QQmlEngine>

// The dispatch window of an order and the pay units of its last drop's LTL
// orders, which come with the window's dispatch list.
struct OrderDispatchModelForeign
{
    Q_GADGET
    QML_FOREIGN(OrderDispatchModel)
    QML_NAMED_ELEMENT(OrderDispatchModel)
    QML_UNCREATABLE("The edit factory makes the dispatch record.")
};

struct OrderLTLPayUnitModelForeign
{
    Q_GADGET
    QML_FOREIGN(OrderLTLPayUnitModel)
    QML_NAMED_ELEMENT(OrderLTLPayUnitModel)
    QML_UNCREATABLE("The pay units come with their dispatch list.")
};
