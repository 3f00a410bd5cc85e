#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

class MovementLocationsListModel;
class MovementWaypointsListModel;

// The movements of one order for the route map of the order page: one row
// per movement with its stored distance and tolls, the movement's route
// model and its stop list, and the order's totals. Each movement loads its
// own route; the list's reset ends and loaded() comes once every movement
// has reported, a movement that could not be read counting with zero figures.
class OrderMovementsListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(double totalDistance READ totalDistance NOTIFY dataChanged)
    Q_PROPERTY(double totalTollDistance READ totalTollDistance NOTIFY dataChanged)
    Q_PROPERTY(double totalTollCost READ totalTollCost NOTIFY dataChanged)
    Q_PROPERTY(double averageMpG READ averageMpG NOTIFY loaded)
    Q_PROPERTY(bool carrierMode READ carrierMode NOTIFY loaded)
    Q_PROPERTY(bool saveEnabled READ saveEnabled NOTIFY loaded)
    Q_PROPERTY(uint orderId READ orderId WRITE setOrderId NOTIFY dataChanged)

public:
    enum OrderMovementsListModelRoles {
        MovementIdRole = Qt::UserRole + 1,
        DistanceRole,
        TollDistanceRole,
        TollCostRole,
        PointsDistanceRole,
        LocationsModelRole,
        WaypointsModelRole,
        MpGRole,
        LockedRole,
    };
    Q_ENUM(OrderMovementsListModelRoles)

    struct Item
    {
        uint movementId = 0;
        double distance = 0;
        double tollDistance = 0;
        double tollCost = 0;
        bool locked = false;
        QList<double> pointsDistance;
        QPointer<MovementWaypointsListModel> waypointsModel;
    };

    explicit OrderMovementsListModel(QObject *parent = nullptr);

    double totalDistance() const;
    double totalTollDistance() const;
    double totalTollCost() const;
    double averageMpG() const;
    bool carrierMode() const;
    bool saveEnabled() const;
    uint orderId() const { return m_orderId; }
    void setOrderId(uint orderId);

    Q_INVOKABLE void load(const QList<uint> &list, bool refresh);
    Q_INVOKABLE void setPointsDistance(const QModelIndex &index, const QList<double> &list);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void loaded();
    void dataChanged();

private:
    static MovementLocationsListModel *locationsOf(const Item &item);
    void report(MovementLocationsListModel *model, bool failed, quint64 load, qsizetype expected);

    uint m_orderId = 0;
    qint32 m_reports = 0;
    // Counts the loads: reports of an earlier load's models are dropped.
    quint64 m_load = 0;
    bool m_resetOpen = false;
    QList<Item> rows;
};
