#include "SearchMultiComboBoxFilterModel.h"

#include "MultiComboBoxModel.h"

SearchMultiComboBoxFilterModel::SearchMultiComboBoxFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // The filter reads names and values, which never change: a tick needs no
    // new filter run (setting the filter runs it).
    setDynamicSortFilter(false);
}

void SearchMultiComboBoxFilterModel::setExcludedValues(const QVariantList &values)
{
    m_excludedValues = values;
    m_excludedTexts.clear();
    m_excludedTexts.reserve(values.size());
    for (const QVariant &value : values)
        m_excludedTexts.insert(value.toString());
    invalidateFilter();
}

bool SearchMultiComboBoxFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_excludedTexts.isEmpty())
        return true;
    // The results list is a MultiComboBoxModel: read the item itself.
    if (const auto *items = qobject_cast<const MultiComboBoxModel *>(sourceModel()))
        return sourceRow < 0 || sourceRow >= items->rowCount()
            || !m_excludedTexts.contains(items->itemObjects().at(sourceRow)->valueText());
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return !m_excludedTexts.contains(index.data(MultiComboBoxModel::ValueRole).toString());
}

#include "moc_SearchMultiComboBoxFilterModel.cpp"
