/*
 * Hides every source row whose RightVisible role reads false; setModel gives the proxy the same
 * pointer it stores, and modelChanged fires only when that pointer really changes.
 */
#include "UserRightsTreeFilterModel.h"

#include "UserRightsTreeModel.h"

UserRightsTreeFilterModel::UserRightsTreeFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{ }

void UserRightsTreeFilterModel::setModel(QAbstractItemModel *model)
{
    if (m_model == model)
        return;
    m_model = model;
    setSourceModel(model);
    Q_EMIT modelChanged();
}

bool UserRightsTreeFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex item = sourceModel()->index(sourceRow, 0, sourceParent);
    return item.data(UserRightsTreeModel::RightVisible).toBool();
}

#include "moc_UserRightsTreeFilterModel.cpp"
