#pragma once

#include "models/shop/LogTableModel.h"

#include <QQmlEngine>

// The tables record pages own: their records make them.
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
