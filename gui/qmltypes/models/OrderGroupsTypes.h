#pragma once

#include "models/orders/OrderGroupsEditModel.h"

#include <QQmlEngine>

// The edit model of one order group.
struct OrderGroupsEditModelForeign
{
    Q_GADGET
    QML_FOREIGN(OrderGroupsEditModel)
    QML_NAMED_ELEMENT(OrderGroupsEditModel)
};
