#pragma once

#include "models/orders/OrderChargeModel.h"

#include <QQmlEngine>

// OrderAccessorial: the kinds of accessorial charge (OrderAccessorial.Detention, ...).
struct OrderChargeModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(OrderChargeModel)
    QML_NAMED_ELEMENT(OrderAccessorial)
    QML_UNCREATABLE("Error: only enums")
};
