#pragma once

#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"

#include <QSignalSpy>
#include <QStringList>

// Small helpers of the column tests: columns made as the table models make
// them, and what a model holds, row by row.
namespace ColumnSet {

inline SqlTableColumn *column(
    int id, const QString &title, int attributes, int width = 100, unsigned sortOrder = Qt::AscendingOrder)
{
    return new SqlTableColumn(id, title, title.toLower(), width, SqlTableColumn::Attributes(attributes),
        Qt::AlignLeft, SqlTableColumn::None, 2, QString(), sortOrder);
}

inline void add(ColumnsModel &model, const QStringList &titles, int attributes = 9)
{
    for (const QString &title : titles)
        model.addColumn(column(SqlTableColumn::AUTO_ID, title, attributes));
}

inline QVariantList values(const ColumnsModel &model, int role)
{
    QVariantList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result.append(model.index(row).data(role));
    return result;
}

inline QStringList titles(const ColumnsModel &model)
{
    QStringList result;
    for (const QVariant &title : values(model, ColumnsModel::TitleRole))
        result.append(title.toString());
    return result;
}

// Every column's visual index, read from its SqlTableColumn.
inline QList<int> visualIndexes(ColumnsModel &model)
{
    QList<int> result;
    for (int row = 0; row < model.rowCount(); ++row) {
        const int id = model.index(row).data(ColumnsModel::IdRole).toInt();
        for (SqlTableColumn *column : model.findChildren<SqlTableColumn *>(Qt::FindDirectChildrenOnly)) {
            if (column->id() == id)
                result.append(column->visualIndex());
        }
    }
    return result;
}

// The state text the model writes now.
inline QString state(ColumnsModel &model)
{
    QSignalSpy written(&model, &ColumnsModel::stateChanged);
    model.saveState();
    return written.count() == 1 ? written.at(0).at(0).toString() : QString();
}

} // namespace ColumnSet
