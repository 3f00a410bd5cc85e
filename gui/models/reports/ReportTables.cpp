#include "ReportTables.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/TableModel.h"

#include <QCoreApplication>

TableModel *ReportTables::make(QObject *parent, const char *context, std::span<const ReportColumn> columns,
    const QString &stateName, const QString &sortKey, Qt::SortOrder order)
{
    auto *table = new TableModel(parent);
    auto *set = new ColumnsModel();
    for (const ReportColumn &c : columns)
        set->addColumn(new SqlTableColumn(SqlTableColumn::AUTO_ID, QCoreApplication::translate(context, c.title),
            QString::fromLatin1(c.key), c.width, SqlTableColumn::Attributes(c.attributes),
            Qt::Alignment(c.alignment), c.type, c.precision,
            c.toolTip ? QCoreApplication::translate(context, c.toolTip) : QString(), 0));
    table->setColumns(set, stateName, true);
    table->setDefaultSort(sortKey, order);
    table->setSummaryLines(false, false);
    return table;
}
