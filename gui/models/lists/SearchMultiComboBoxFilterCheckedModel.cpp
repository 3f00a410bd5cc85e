#include "SearchMultiComboBoxFilterCheckedModel.h"

#include "MultiComboBoxModel.h"

SearchMultiComboBoxFilterCheckedModel::SearchMultiComboBoxFilterCheckedModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // The filter reads names and values, which never change: a tick needs no
    // new filter run (setting the filter runs it).
    setDynamicSortFilter(false);
}

void SearchMultiComboBoxFilterCheckedModel::setFilterText(const QString &text)
{
    const QString upper = text.toUpper();
    if (upper == m_filterText)
        return;
    m_filterText = upper;
    invalidateFilter();
}

void SearchMultiComboBoxFilterCheckedModel::refilter()
{
    if (!m_filterText.isEmpty())
        invalidateFilter();
}

bool SearchMultiComboBoxFilterCheckedModel::filterAcceptsRow(
    int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_filterText.isEmpty())
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return index.data(MultiComboBoxModel::NameRole).toString().contains(m_filterText, Qt::CaseInsensitive);
}

#include "moc_SearchMultiComboBoxFilterCheckedModel.cpp"
