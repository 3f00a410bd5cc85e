#pragma once

#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TableFilterColumn.h"

#include <QQmlEngine>

// Pages read SqlTableColumn for its column types (SqlTableColumn.Money, ...)
// and declare filter conditions and column sets.
struct SqlTableColumnForeign
{
    Q_GADGET
    QML_FOREIGN(SqlTableColumn)
    QML_NAMED_ELEMENT(SqlTableColumn)
};

struct TableFilterColumnForeign
{
    Q_GADGET
    QML_FOREIGN(TableFilterColumn)
    QML_NAMED_ELEMENT(TableFilterColumn)
};

struct ColumnsModelForeign
{
    Q_GADGET
    QML_FOREIGN(ColumnsModel)
    QML_NAMED_ELEMENT(ColumnsModel)
};
