#pragma once

#include "SqlTableColumn.h"

#include <QVariant>

// How a table shows a stored value by its column's type and precision:
// money with the currency symbol, dates in the configured formats, yes or
// no, numbers with their decimals and enumeration keys by their names.
// Types without a rule, and those whose naming class is not in the
// program yet, show the value as it came.
class TableValueFormatter
{
public:
    TableValueFormatter() = delete;

    static QVariant format(SqlTableColumn::Type type, int precision, const QVariant &value);

    // Money, Integer, Double and Percent: the columns with totals.
    static bool isNumeral(SqlTableColumn::Type type);
    // A total or average as its header line writes it.
    static QString numberText(SqlTableColumn::Type type, int precision, double real, qint64 integer);
};
