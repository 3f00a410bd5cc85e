/*
 * Narrows a movement's rows to its stops and turns the source's distance, the leg ending at a row,
 * into the distance to the next stop.
 */
#include "MovementWaypointsListModel.h"

#include "MovementLocationsListModel.h"

bool MovementWaypointsListModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex source = sourceModel()->index(sourceRow, 0, sourceParent);
    return source.data(ListMenuItemsModel::CheckedRole).toBool();
}

QVariant MovementWaypointsListModel::data(const QModelIndex &index, int role) const
{
    if (role != MovementLocationsListModel::DistanceRole || !index.isValid() || !sourceModel())
        return QSortFilterProxyModel::data(index, role);
    const QAbstractItemModel *source = sourceModel();
    double distance = 0;
    // Adds the legs after this stop up to and including the next checked row: a via row with 10
    // and a stop with 5 give 15. The last stop gets 0 when no rows follow.
    for (int row = mapToSource(index).row() + 1; row < source->rowCount(); ++row) {
        const QModelIndex next = source->index(row, 0);
        distance += next.data(MovementLocationsListModel::DistanceRole).toDouble();
        if (next.data(ListMenuItemsModel::CheckedRole).toBool())
            break;
    }
    return distance;
}

QHash<int, QByteArray> MovementWaypointsListModel::roleNames() const
{
    QHash<int, QByteArray> names = QSortFilterProxyModel::roleNames();
    names.insert(MovementLocationsListModel::DistanceRole, "distance");
    return names;
}

#include "moc_MovementWaypointsListModel.cpp"
