#pragma once

#include "models/tables/ActiveColumnsModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"
#include "models/tables/TableModel.h"
#include "models/users/UserModel.h"
#include "tools/rights/RightsChecker.h"

#include <QList>
#include <QVariant>

// Tables made as the table models make them: columns with a key, a type and
// attributes, rows of values in the columns' order.
namespace TableFixture {

struct Column
{
    QString title;
    QString key;
    SqlTableColumn::Type type = SqlTableColumn::None;
    int attributes = SqlTableColumn::Sortable | SqlTableColumn::VisibleByDefault;
    int precision = 2;
    Qt::Alignment alignment = Qt::AlignLeft;
    int width = 100;
};

inline ColumnsModel *columnsOf(const QList<Column> &columns)
{
    auto *model = new ColumnsModel;
    for (const Column &column : columns) {
        model->addColumn(new SqlTableColumn(SqlTableColumn::AUTO_ID, column.title, column.key, column.width,
            SqlTableColumn::Attributes(column.attributes), column.alignment, column.type, column.precision));
    }
    return model;
}

// A table (the caller owns it) with these columns, state key and rows.
inline TableModel *table(const QList<Column> &columns, const QList<QList<QVariant>> &rows = {},
    const QString &key = QString(), bool hashTitles = false)
{
    auto *model = new TableModel;
    model->setColumns(columnsOf(columns), key, hashTitles);
    model->setDataSet(rows);
    return model;
}

// The display texts of one view row, visible column by visible column.
inline QStringList rowTexts(const TableModel &model, int row)
{
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts.append(model.index(row, column).data().toString());
    return texts;
}

// The display text of one visible column, row by row.
inline QStringList columnTexts(const TableModel &model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.index(row, column).data().toString());
    return texts;
}

// The signed-in user: with every right, or with none.
inline void signInWithAllRights(bool all)
{
    RightsChecker::getInstance()->setUserType(all ? UserModel::Administrator : UserModel::Dispatcher);
    RightsChecker::getInstance()->setUserRights(QString());
}

inline QModelIndex columnRow(TableModel &model, const QString &key)
{
    ColumnsModel *columns = model.columns();
    for (int row = 0; row < columns->rowCount(); ++row) {
        if (columns->index(row).data(ColumnsModel::NameRole).toString() == key)
            return columns->index(row);
    }
    return {};
}

} // namespace TableFixture
