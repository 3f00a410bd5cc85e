/*
 * Filters a columns model down to the columns a search can use; each name setter refilters inside
 * a model reset, so views reread the whole list.
 */
#include "SearchColumnsModel.h"

#include "ColumnsModel.h"

SearchColumnsModel::SearchColumnsModel(QObject *parent)
    : ColumnFilterModel(parent)
{ }

void SearchColumnsModel::setSearchName(const QString &name)
{
    beginResetModel();
    m_searchName = name;
    refilterWithinReset();
    endResetModel();
}

void SearchColumnsModel::setInitialSearchName(const QString &name)
{
    beginResetModel();
    m_initialSearchName = name;
    refilterWithinReset();
    endResetModel();
}

bool SearchColumnsModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex column = sourceModel()->index(sourceRow, 0, sourceParent);
    if (!column.data(ColumnsModel::SearchableRole).toBool())
        return false;
    if (!column.data(ColumnsModel::HiddenRole).toBool())
        return true;
    // Hidden columns need an exact, case-sensitive name match; the empty check keeps a nameless
    // hidden column from matching an unset name.
    return !m_initialSearchName.isEmpty()
        && column.data(ColumnsModel::NameRole).toString() == m_initialSearchName;
}

#include "moc_SearchColumnsModel.cpp"
