/*
 * Reads two models on behalf of the exports: cell values and header texts come from the table
 * model, column types and precisions from the columns model by way of its roles. The constructor
 * works out the exported columns once, so the list does not follow columns that are shown or
 * hidden later. Build it shortly before the export and keep both models alive meanwhile, as it
 * holds plain pointers to them.
 */
#include "ExportedTable.h"

#include "models/tables/ActiveColumnsModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/TableModel.h"

#include <QAbstractItemModel>
#include <QSize>

ExportedTable::ExportedTable(const QAbstractItemModel *table, const QAbstractItemModel *columns)
    : m_table(table)
    , m_definitions(table ? columns : nullptr)
{
    // A null table has nulled the definitions too, so a columns model alone yields no columns.
    if (!m_definitions)
        return;
    const int count = m_definitions->rowCount();
    for (int column = 0; column < count; ++column) {
        if (m_definitions->index(column, 0).data(ColumnsModel::ExportableRole).toBool())
            m_columns.append(column);
    }
}

ExportedTable::ExportedTable(const TableModel *table)
    : ExportedTable(table, table ? table->activeColumns() : nullptr)
{ }

int ExportedTable::rowCount() const
{
    return m_table ? m_table->rowCount() : 0;
}

QString ExportedTable::headerText(int column) const
{
    // No null check: column numbers are meant to come from columns(), which is empty without a
    // table.
    return m_table->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

int ExportedTable::headerWidth(int column) const
{
    const QVariant hint = m_table->headerData(column, Qt::Horizontal, Qt::SizeHintRole);
    return hint.isValid() ? hint.toSize().width() : -1;
}

SqlTableColumn::Type ExportedTable::type(int column) const
{
    return SqlTableColumn::Type(m_definitions->index(column, 0).data(ColumnsModel::TypeRole).toInt());
}

int ExportedTable::precision(int column) const
{
    return m_definitions->index(column, 0).data(ColumnsModel::PrecisionRole).toInt();
}

int ExportedTable::alignment(int row, int column) const
{
    return m_table->index(row, column).data(Qt::TextAlignmentRole).toInt();
}

QVariant ExportedTable::display(int row, int column) const
{
    return m_table->index(row, column).data(Qt::DisplayRole);
}
