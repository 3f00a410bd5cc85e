#pragma once

#include "models/tables/SqlTableColumn.h"

#include <QDate>
#include <QString>
#include <QVariant>

// A cell value of the given column type, made from a seed the way the
// service's list replies look: ids, amounts, dates, yes/no and short texts.
inline QVariant benchCellValue(SqlTableColumn::Type type, quint32 seed)
{
    switch (type) {
    case SqlTableColumn::Integer:
        return int(seed % 100000);
    case SqlTableColumn::Money:
        return double(seed % 1000000) / 100.0;
    case SqlTableColumn::Double:
    case SqlTableColumn::Percent:
        return double(seed % 10000) / 7.0;
    case SqlTableColumn::Date:
        return QDate(2026, 1, 1).addDays(seed % 365);
    case SqlTableColumn::YesNo:
        return int(seed % 2);
    default:
        return QStringLiteral("Text %1").arg(seed % 50000);
    }
}
