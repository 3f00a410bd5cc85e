#pragma once

#include "models/locations/TrailerPoolTableModel.h"
#include "models/settlements/DriverSettlementsListModel.h"
#include "models/settlements/OrdersTableModel.h"
#include "models/shop/LogTableModel.h"

#include <QQmlEngine>

// The tables record pages own: their records make them.

// What the tables that load whole share with every table.
struct WholeListTableModelForeign
{
    Q_GADGET
    QML_FOREIGN(WholeListTableModel)
    QML_ANONYMOUS
};

struct LogTableModelForeign
{
    Q_GADGET
    QML_FOREIGN(LogTableModel)
    QML_NAMED_ELEMENT(LogTableModel)
    QML_UNCREATABLE("The usage log comes with its part.")
};

// LogOrderType.None, .WorkOrder, .StockOrder: the kind of a log row's order.
struct LogOrderTypeForeign
{
    Q_GADGET
    QML_FOREIGN(LogTableModel)
    QML_NAMED_ELEMENT(LogOrderType)
    QML_UNCREATABLE("Error: only enums")
};

struct DriverSettlementsListModelForeign
{
    Q_GADGET
    QML_FOREIGN(DriverSettlementsListModel)
    QML_NAMED_ELEMENT(DriverSettlementsListModel)
    QML_UNCREATABLE("The settlements table comes with its driver.")
};

struct OrdersTableModelForeign
{
    Q_GADGET
    QML_FOREIGN(OrdersTableModel)
    QML_NAMED_ELEMENT(OrdersTableModel)
    QML_UNCREATABLE("The movements table comes with its settlement.")
};

struct TrailerPoolTableModelForeign
{
    Q_GADGET
    QML_FOREIGN(TrailerPoolTableModel)
    QML_NAMED_ELEMENT(TrailerPoolTableModel)
    QML_UNCREATABLE("The trailer pool comes with its location.")
};
