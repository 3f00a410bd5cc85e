#include "TenantsFilterModel.h"

#include "TenantsListModel.h"

TenantsFilterModel::TenantsFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{ }

void TenantsFilterModel::setModel(QAbstractListModel *model)
{
    if (m_model == model)
        return;
    m_model = model;
    setSourceModel(model);
    Q_EMIT modelChanged();
}

void TenantsFilterModel::setSearchText(const QString &text)
{
    m_searchText = text;
    invalidateFilter();
}

bool TenantsFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_searchText.isEmpty())
        return true;
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    const QString search = m_searchText.toLower();
    return row.data(TenantsListModel::IdRole).toString().toLower().contains(search)
        || row.data(TenantsListModel::TextRole).toString().toLower().contains(search);
}
