#pragma once

#include "models/orders/OrderBidsModel.h"
#include "models/orders/OrderChargeModel.h"
#include "models/orders/OrderFileModel.h"

#include <QQmlEngine>

// The edit models of one order document, one carrier bid and one
// accessorial charge.
struct OrderFileModelForeign
{
    Q_GADGET
    QML_FOREIGN(OrderFileModel)
    QML_NAMED_ELEMENT(OrderFileModel)
};

struct OrderBidsModelForeign
{
    Q_GADGET
    QML_FOREIGN(OrderBidsModel)
    QML_NAMED_ELEMENT(OrderBidsModel)
};

struct OrderChargeModelForeign
{
    Q_GADGET
    QML_FOREIGN(OrderChargeModel)
    QML_NAMED_ELEMENT(OrderChargeModel)
};
