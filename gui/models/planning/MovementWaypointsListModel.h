#pragma once

#include <QSortFilterProxyModel>

// The stops of one movement's route, for the stop list beside the map: the
// checked rows of its MovementLocationsListModel, each with the distance to
// the next stop (the legs of the via points between them included).
class MovementWaypointsListModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};
