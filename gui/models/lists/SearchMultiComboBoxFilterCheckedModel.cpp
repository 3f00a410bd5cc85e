#include "SearchMultiComboBoxFilterCheckedModel.h"

#include "MultiComboBoxModel.h"

SearchMultiComboBoxFilterCheckedModel::SearchMultiComboBoxFilterCheckedModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{ }

void SearchMultiComboBoxFilterCheckedModel::setFilterText(const QString &text)
{
    const QString upper = text.toUpper();
    if (upper == m_filterText)
        return;
    m_filterText = upper;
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
