/*
 * Accepts the columns whose HiddenRole is false; a column without a value for that role reads as
 * false and is shown.
 */
#include "ActiveColumnsModel.h"

#include "ColumnsModel.h"

ActiveColumnsModel::ActiveColumnsModel(QObject *parent)
    : ColumnFilterModel(parent)
{ }

bool ActiveColumnsModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    return !sourceModel()->index(sourceRow, 0, sourceParent).data(ColumnsModel::HiddenRole).toBool();
}

#include "moc_ActiveColumnsModel.cpp"
