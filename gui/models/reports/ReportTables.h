#pragma once

#include "models/tables/SqlTableColumn.h"

#include <QString>

#include <span>

class QObject;
class TableModel;

// One column of a report table and the answer's field that fills it.
struct ReportColumn
{
    const char *title; // translated in the report's context
    const char *key;
    int width;
    int attributes;
    int alignment;
    SqlTableColumn::Type type;
    int precision;
    const char *field;
    const char *toolTip = nullptr; // translated in the report's context
};

// The tables of the report models: columns numbered by position, the user's
// layout kept under the table's state name (with the titles' hash), sorted
// by default, without totals and averages lines.
namespace ReportTables {

inline constexpr int left = Qt::AlignLeft;
inline constexpr int right = Qt::AlignRight;
inline constexpr int centred = Qt::AlignHCenter | Qt::AlignVCenter;
inline constexpr int shown = SqlTableColumn::Sortable | SqlTableColumn::VisibleByDefault;
inline constexpr int sortable = SqlTableColumn::Sortable;
// A rate per mile or an average per truck: neither the sum nor the mean of
// its rows is the report's figure (the mean of the orders' rates per mile is
// not the fleet's), so its header shows no total or average line; the totals
// table holds the figure over the whole report.
inline constexpr int ratio = shown | SqlTableColumn::NoTotal | SqlTableColumn::NoAverage;
inline constexpr int hiddenRatio
    = SqlTableColumn::Sortable | SqlTableColumn::Hidden | SqlTableColumn::NoTotal | SqlTableColumn::NoAverage;

TableModel *make(QObject *parent, const char *context, std::span<const ReportColumn> columns,
    const QString &stateName, const QString &sortKey, Qt::SortOrder order);
// The same for a table made elsewhere; an empty `sortKey` sorts nothing.
void attach(TableModel *table, const char *context, std::span<const ReportColumn> columns,
    const QString &stateName, const QString &sortKey, Qt::SortOrder order);
// Hides or shows the column at `position` (0-based) of a report table.
void setColumnHidden(TableModel *table, int position, bool hidden);

// The same for a table that shows header totals and averages: these are kept
// by column key, so a column without a key of its own is keyed by its field.
// Sets up a table made by the caller (a subclass of TableModel) the same way;
// an empty `sortKey` sorts nothing.
TableModel *setUp(TableModel *table, const char *context, std::span<const ReportColumn> columns,
    const QString &stateName, const QString &sortKey, Qt::SortOrder order, bool withTotals);

TableModel *makeWithTotals(QObject *parent, const char *context, std::span<const ReportColumn> columns,
    const QString &stateName, const QString &sortKey, Qt::SortOrder order);

} // namespace ReportTables
