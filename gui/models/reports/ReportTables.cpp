/*
 * Turns a static array of column descriptions into the columns of a table model. Both factories go
 * through one private helper that creates the table and hands it to setUp(), while attach() passes
 * in a table the caller already has. Titles and tool tips are translated at that moment, in the
 * context the report names, so the arrays themselves can stay constant.
 */
#include "ReportTables.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/TableModel.h"

#include <QCoreApplication>

namespace {

TableModel *build(QObject *parent, const char *context, std::span<const ReportColumn> columns,
    const QString &stateName, const QString &sortKey, Qt::SortOrder order, bool withTotals)
{
    return ReportTables::setUp(
        new TableModel(parent), context, columns, stateName, sortKey, order, withTotals);
}

} // namespace

TableModel *ReportTables::setUp(TableModel *table, const char *context, std::span<const ReportColumn> columns,
    const QString &stateName, const QString &sortKey, Qt::SortOrder order, bool withTotals)
{
    auto *set = new ColumnsModel();
    for (const ReportColumn &c : columns) {
        // Only tables with totals fall back to the field: an empty key with field "miles" becomes
        // "miles" there and stays empty elsewhere. The test reads the key's first character, so
        // with totals the key must not be null.
        const char *key = withTotals && !*c.key ? c.field : c.key;
        set->addColumn(new SqlTableColumn(SqlTableColumn::AUTO_ID,
            QCoreApplication::translate(context, c.title), QString::fromLatin1(key), c.width,
            SqlTableColumn::Attributes(c.attributes), Qt::Alignment(c.alignment), c.type, c.precision,
            c.toolTip ? QCoreApplication::translate(context, c.toolTip) : QString(), 0));
    }
    table->setColumns(set, stateName, true);
    if (!sortKey.isEmpty())
        table->setDefaultSort(sortKey, order);
    table->setSummaryLines(withTotals, withTotals);
    return table;
}

TableModel *ReportTables::make(QObject *parent, const char *context, std::span<const ReportColumn> columns,
    const QString &stateName, const QString &sortKey, Qt::SortOrder order)
{
    return build(parent, context, columns, stateName, sortKey, order, false);
}

TableModel *ReportTables::makeWithTotals(QObject *parent, const char *context,
    std::span<const ReportColumn> columns, const QString &stateName, const QString &sortKey,
    Qt::SortOrder order)
{
    return build(parent, context, columns, stateName, sortKey, order, true);
}

void ReportTables::attach(TableModel *table, const char *context, std::span<const ReportColumn> columns,
    const QString &stateName, const QString &sortKey, Qt::SortOrder order)
{
    setUp(table, context, columns, stateName, sortKey, order, false);
}

void ReportTables::setColumnHidden(TableModel *table, int position, bool hidden)
{
    // A table that has not been set up has no columns, and the call then does nothing.
    ColumnsModel *set = table->columns();
    if (!set)
        return;
    // The user's layout may have moved the column: found by where it was built.
    for (int row = 0; row < set->rowCount(); ++row) {
        const QModelIndex column = set->index(row, 0);
        // The position is the one in the ReportColumn array, not the one on screen: a column built
        // at 2 and dragged to the front is found at row 0.
        if (column.data(ColumnsModel::BaseIndexRole).toInt() == position) {
            set->setData(column, hidden, ColumnsModel::HiddenRole);
            return;
        }
    }
}
