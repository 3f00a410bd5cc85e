#include "ReportTables.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/TableModel.h"

#include <QCoreApplication>

TableModel *ReportTables::make(QObject *parent, const char *context, std::span<const ReportColumn> columns,
    const QString &stateName, const QString &sortKey, Qt::SortOrder order)
{
    auto *table = new TableModel(parent);
    attach(table, context, columns, stateName, sortKey, order);
    return table;
}

void ReportTables::attach(TableModel *table, const char *context, std::span<const ReportColumn> columns,
    const QString &stateName, const QString &sortKey, Qt::SortOrder order)
{
    auto *set = new ColumnsModel();
    for (const ReportColumn &c : columns)
        set->addColumn(new SqlTableColumn(SqlTableColumn::AUTO_ID, QCoreApplication::translate(context, c.title),
            QString::fromLatin1(c.key), c.width, SqlTableColumn::Attributes(c.attributes),
            Qt::Alignment(c.alignment), c.type, c.precision, QString(), 0));
    table->setColumns(set, stateName, true);
    if (!sortKey.isEmpty())
        table->setDefaultSort(sortKey, order);
    table->setSummaryLines(false, false);
}

void ReportTables::setColumnHidden(TableModel *table, int position, bool hidden)
{
    ColumnsModel *set = table->columns();
    if (!set)
        return;
    // The user's layout may have moved the column: found by where it was built.
    for (int row = 0; row < set->rowCount(); ++row) {
        const QModelIndex column = set->index(row, 0);
        if (column.data(ColumnsModel::BaseIndexRole).toInt() == position) {
            set->setData(column, hidden, ColumnsModel::HiddenRole);
            return;
        }
    }
}
