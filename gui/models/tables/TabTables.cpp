/*
 * Turns the column and table data of a record model into live columns and applies them, with sort,
 * name and page size, to a table model.
 */
#include "models/tables/TabTables.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/HttpTableListModel.h"

#include <QCoreApplication>

namespace TabTables {

ColumnsModel *columns(const char *context, std::initializer_list<Column> list)
{
    auto *model = new ColumnsModel;
    // AUTO_ID makes the position in the list the column's id, so reordering the list changes ids.
    // Titles are translated here, once, in the language active at the time of the call.
    for (const Column &c : list)
        model->addColumn(new SqlTableColumn(SqlTableColumn::AUTO_ID,
            QCoreApplication::translate(context, c.title), QString::fromLatin1(c.key), c.width,
            QFlags<SqlTableColumn::Attribute>::fromInt(c.attributes), c.alignment, c.type, decimalsOf(c.type)));
    return model;
}

int decimalsOf(SqlTableColumn::Type type)
{
    // Quantities (a part's stock, 0.125 of a drum) keep three decimals.
    return type == SqlTableColumn::Double ? 3 : 2;
}

void configure(const char *context, const Table &table)
{
    table.table->setColumns(columns(context, table.columns), QString::fromLatin1(table.stateKey), true);
    table.table->setDefaultSort(QString::fromLatin1(table.sortKey), Qt::DescendingOrder);
    table.table->setTable(QString::fromLatin1(table.tableName));
    table.table->setLimitCount(25);
}

} // namespace TabTables
