#pragma once

#include "models/dispatch/RateConfParserStopsModel.h"
#include "models/orders/DispatchEmptyMoveModel.h"
#include "models/orders/OrderMovementModel.h"
#include "models/orders/OrderStopModel.h"
#include "models/orders/RateConfParsePreviewModel.h"

#include <QQmlEngine>

// The records of an order's stops and movements, of a new empty move and of
// an order made from a rate confirmation; the edit factory makes them.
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

struct RateConfParsePreviewModelForeign
{
    Q_GADGET
    QML_FOREIGN(RateConfParsePreviewModel)
    QML_NAMED_ELEMENT(RateConfParsePreviewModel)
    QML_UNCREATABLE("The edit factory makes the rate confirmation preview.")
};

struct RateConfParserStopsModelForeign
{
    Q_GADGET
    QML_FOREIGN(RateConfParserStopsModel)
    QML_NAMED_ELEMENT(RateConfParserStopsModel)
    QML_UNCREATABLE("The stops come with their rate confirmation preview.")
};
