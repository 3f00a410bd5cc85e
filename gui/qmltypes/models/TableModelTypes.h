#pragma once

#include "models/tables/ActiveColumnsModel.h"
#include "models/tables/HeaderTableModel.h"
#include "models/tables/SearchColumnsModel.h"
#include "models/tables/TableFilterModel.h"
#include "models/tables/TableModel.h"

#include <QQmlEngine>

// The table base and the models beside it; pages mostly receive tables made
// by factories and record models, and declare filters and header models.
struct TableModelForeign
{
    Q_GADGET
    QML_FOREIGN(TableModel)
    QML_NAMED_ELEMENT(TableModel)
};

struct SearchColumnsModelForeign
{
    Q_GADGET
    QML_FOREIGN(SearchColumnsModel)
    QML_NAMED_ELEMENT(SearchColumnsModel)
};

struct ActiveColumnsModelForeign
{
    Q_GADGET
    QML_FOREIGN(ActiveColumnsModel)
    QML_NAMED_ELEMENT(ActiveColumnsModel)
};

struct HeaderTableModelForeign
{
    Q_GADGET
    QML_FOREIGN(HeaderTableModel)
    QML_NAMED_ELEMENT(HeaderTableModel)
};

struct TableFilterModelForeign
{
    Q_GADGET
    QML_FOREIGN(TableFilterModel)
    QML_NAMED_ELEMENT(TableFilterModel)
};
