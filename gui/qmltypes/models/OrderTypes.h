/*
 * Registers the order record and the objects that hang off it. Only the order model can be created
 * from QML; the tables and helpers are named but uncreatable, so a page makes or receives an order
 * and then reaches them through it. Their names remain useful for typed properties and enum
 * access.
 */
#pragma once

#include "models/orders/BidsHttpTableModel.h"
#include "models/orders/MovementsHttpTableModel.h"
#include "models/orders/OrderExtraPayHttpTableModel.h"
#include "models/orders/OrderModel.h"
#include "models/orders/OrderStopHttpTableModel.h"
#include "models/orders/OrderTonuModel.h"
#include "models/providers/MacropointOrderModel.h"
#include "models/tenders/RejectTenderListModel.h"

#include <QQmlEngine>

// The order record behind the order page, and the tables and helpers it owns.
struct OrderModelForeign
{
    // The one creatable type of this group, so it must keep a constructor that works without
    // arguments.
    Q_GADGET
    QML_FOREIGN(OrderModel)
    QML_NAMED_ELEMENT(OrderModel)
};

struct MovementsHttpTableModelForeign
{
    // The text is what QML reports when a page tries to declare this type itself. The same pattern
    // holds for the types below: a table declared alone would have no order behind it.
    Q_GADGET
    QML_FOREIGN(MovementsHttpTableModel)
    QML_NAMED_ELEMENT(MovementsHttpTableModel)
    QML_UNCREATABLE("The movements table comes with its order.")
};

struct OrderExtraPayHttpTableModelForeign
{
    Q_GADGET
    QML_FOREIGN(OrderExtraPayHttpTableModel)
    QML_NAMED_ELEMENT(OrderExtraPayHttpTableModel)
    QML_UNCREATABLE("The extra-pay table comes with its order.")
};

struct OrderStopHttpTableModelForeign
{
    Q_GADGET
    QML_FOREIGN(OrderStopHttpTableModel)
    QML_NAMED_ELEMENT(OrderStopHttpTableModel)
    QML_UNCREATABLE("The stops table comes with its order.")
};

struct BidsHttpTableModelForeign
{
    Q_GADGET
    QML_FOREIGN(BidsHttpTableModel)
    QML_NAMED_ELEMENT(BidsHttpTableModel)
    QML_UNCREATABLE("The bids table comes with its order.")
};

struct MacropointOrderModelForeign
{
    Q_GADGET
    QML_FOREIGN(MacropointOrderModel)
    QML_NAMED_ELEMENT(MacropointOrderModel)
    QML_UNCREATABLE("The tracking request comes with its order.")
};

struct RejectTenderListModelForeign
{
    Q_GADGET
    QML_FOREIGN(RejectTenderListModel)
    QML_NAMED_ELEMENT(RejectTenderListModel)
    QML_UNCREATABLE("The tender queue comes with its order.")
};

struct OrderTonuModelForeign
{
    Q_GADGET
    QML_FOREIGN(OrderTonuModel)
    QML_NAMED_ELEMENT(OrderTonuModel)
    QML_UNCREATABLE("The TONU helper comes with its order.")
};
