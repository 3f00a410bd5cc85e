#pragma once

#include "models/tables/HttpTableListModel.h"
#include "models/tables/HttpTableModel.h"

#include <QQmlEngine>

// The tables the service fills; pages receive them from the table
// catalogue and record models, never make them.
struct HttpTableModelForeign
{
    Q_GADGET
    QML_FOREIGN(HttpTableModel)
    QML_NAMED_ELEMENT(HttpTableModel)
    QML_UNCREATABLE("Tables of the service are made by the table catalogue.")
};

struct HttpTableListModelForeign
{
    Q_GADGET
    QML_FOREIGN(HttpTableListModel)
    QML_NAMED_ELEMENT(HttpTableListModel)
    QML_UNCREATABLE("Tables of the service are made by the table catalogue.")
};
