#include "SearchMultiComboBoxFilterModel.h"

#include "MultiComboBoxModel.h"

SearchMultiComboBoxFilterModel::SearchMultiComboBoxFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{ }

void SearchMultiComboBoxFilterModel::setExcludedValues(const QVariantList &values)
{
    m_excludedValues = values;
    m_excludedTexts.clear();
    for (const QVariant &value : values)
        m_excludedTexts.insert(value.toString());
    invalidateFilter();
}

bool SearchMultiComboBoxFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_excludedTexts.isEmpty())
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return !m_excludedTexts.contains(index.data(MultiComboBoxModel::ValueRole).toString());
}
