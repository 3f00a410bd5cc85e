/*
 * Turns a list of column descriptions into a new ColumnsModel, translating the titles in the
 * caller's context; no parent is set here, so its lifetime is up to the caller.
 */
#include "RecordFileColumns.h"

#include "models/tables/ColumnsModel.h"

#include <QCoreApplication>

ColumnsModel *recordFileColumns(const char *context, std::initializer_list<RecordFileColumn> columns)
{
    auto *model = new ColumnsModel;
    for (const RecordFileColumn &c : columns)
        model->addColumn(new SqlTableColumn(SqlTableColumn::AUTO_ID,
            QCoreApplication::translate(context, c.title), QString::fromLatin1(c.key), c.width,
            QFlags<SqlTableColumn::Attribute>::fromInt(c.attributes), c.alignment, c.type, 2));
    return model;
}
