/*
 * Decides, one source row at a time, which companies stay visible, reading their texts through the
 * TenantsListModel roles.
 */
#include "TenantsFilterModel.h"

#include "TenantsListModel.h"

TenantsFilterModel::TenantsFilterModel(QObject *parent)
    : SearchFilterModel(parent)
{ }

bool TenantsFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_searchText.isEmpty())
        return true;
    const QString search = m_searchText.toLower();
    // With both sides lowered, "acme" matches "ACME Freight".
    return sourceText(sourceRow, sourceParent, TenantsListModel::IdRole).toLower().contains(search)
        || sourceText(sourceRow, sourceParent, TenantsListModel::TextRole).toLower().contains(search);
}

#include "moc_TenantsFilterModel.cpp"
