#pragma once

#include "models/shop/TransitionOrderModel.h"

#include <QQmlEngine>

// The edit model of one transition order of the shop.
struct TransitionOrderModelForeign
{
    Q_GADGET
    QML_FOREIGN(TransitionOrderModel)
    QML_NAMED_ELEMENT(TransitionOrderModel)
};
