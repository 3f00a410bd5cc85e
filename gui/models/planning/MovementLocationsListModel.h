#pragma once

#include "models/lists/ListMenuItemsModel.h"

#include <QGeoCoordinate>
#include <QGeoLocation>
#include <QList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

class HttpResult;

// One stored point of a movement's route with the leg that ends at it. A stop
// of the route has a coordinate without altitude; a via point, which the
// route only passes through, has altitude 0.
struct MovementWaypoint
{
    QVariant id;
    QGeoLocation location;
    QString polyline;
    double distance = 0;
    double tollDistance = 0;
    double tollCost = 0;
    bool waypoint = false;
    bool locked = false;
    bool hasTollDistance = false;
    bool hasTollCost = false;
};

// The route of one movement of an order: its stops in route order with the
// via points of the stored route between them (rows), and the locked and
// editable routes the order page's map draws for it, with their stored
// distances and tolls. Loads the movement, its stored points and its stops
// in turn; a load with refresh reduces the editable route to its stops so
// that the map computes it anew.
class MovementLocationsListModel : public ListMenuItemsModel
{
    Q_OBJECT
    Q_PROPERTY(bool saveEnabled READ saveEnabled NOTIFY loaded)
    Q_PROPERTY(bool locked READ locked NOTIFY loaded)
    Q_PROPERTY(bool hasLockedRoute READ hasLockedRoute NOTIFY locationsChanged)
    Q_PROPERTY(bool hasEditableRoute READ hasEditableRoute NOTIFY locationsChanged)
    Q_PROPERTY(uint lockedRouteId READ lockedRouteId NOTIFY loaded)
    Q_PROPERTY(QVariant editableStartWaypointId READ editableStartWaypointId NOTIFY locationsChanged)
    Q_PROPERTY(double storedDistance READ storedDistance NOTIFY locationsChanged)
    Q_PROPERTY(double storedTollDistance READ storedTollDistance NOTIFY locationsChanged)
    Q_PROPERTY(double storedTollCost READ storedTollCost NOTIFY locationsChanged)
    Q_PROPERTY(double lockedDistance READ lockedDistance NOTIFY locationsChanged)
    Q_PROPERTY(double lockedTollDistance READ lockedTollDistance NOTIFY locationsChanged)
    Q_PROPERTY(double lockedTollCost READ lockedTollCost NOTIFY locationsChanged)
    Q_PROPERTY(double editableStoredDistance READ editableStoredDistance NOTIFY locationsChanged)
    Q_PROPERTY(double editableStoredTollDistance READ editableStoredTollDistance NOTIFY locationsChanged)
    Q_PROPERTY(double editableStoredTollCost READ editableStoredTollCost NOTIFY locationsChanged)

public:
    enum MovementLocationsListModelRoles {
        DistanceRole = ValueRole + 1,
    };
    Q_ENUM(MovementLocationsListModelRoles)

    explicit MovementLocationsListModel(QObject *parent = nullptr);

    Q_INVOKABLE void load(const QString &orderId, const QString &movementId, bool refresh);

    bool saveEnabled() const { return m_saveEnabled; }
    bool locked() const { return lockedWaypoints.size() >= 2 && editableWaypoints.size() < 2; }
    bool hasLockedRoute() const { return lockedWaypoints.size() >= 2; }
    bool hasEditableRoute() const { return editableWaypoints.size() >= 2; }
    uint lockedRouteId() const;
    QVariant editableStartWaypointId() const;
    double storedDistance() const { return m_lockedDistance + m_editableStoredDistance; }
    double storedTollDistance() const { return m_lockedTollDistance + m_editableStoredTollDistance; }
    double storedTollCost() const { return m_lockedTollCost + m_editableStoredTollCost; }
    double lockedDistance() const { return m_lockedDistance; }
    double lockedTollDistance() const { return m_lockedTollDistance; }
    double lockedTollCost() const { return m_lockedTollCost; }
    double editableStoredDistance() const { return m_editableStoredDistance; }
    double editableStoredTollDistance() const { return m_editableStoredTollDistance; }
    double editableStoredTollCost() const { return m_editableStoredTollCost; }
    double mpG() const { return m_mpG; }
    bool carrierConnected() const { return m_carrierConnected; }
    bool routeEditable() const { return m_routeEditable; }
    QString movementId() const { return m_movementId; }
    QString orderId() const { return m_orderId; }

    Q_INVOKABLE QVariantList routeLocations(bool locked) const;
    Q_INVOKABLE QVariantList routePolylines(bool locked) const;
    QList<MovementWaypoint> routeWaypoints(bool locked) const;
    QList<MovementWaypoint> allRouteWaypoints() const { return allWaypoints; }
    // The leg distances of the editable route from the map: one per stop
    // after its first, each from the stop before (via points included).
    void setEditablePointsDistance(const QList<double> &distances);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    MovementWaypoint waypointFromMap(const QVariantMap &map) const;

Q_SIGNALS:
    void loaded();
    void locationsChanged();
    // The movement itself could not be read: nothing else is loaded.
    void loadFailed();

private:
    void handleMovement(const HttpResult &result);
    void fillAddressList(bool refresh);
    void handleWaypoints(const HttpResult &result);
    void getAddressList();
    void handleAddressList(const HttpResult &result);
    void setRouteMetrics(const QVariantMap &metrics);
    Item locationItem(
        const QString &id, const QGeoLocation &location, const QString &title, bool checked) const;
    int stopRowNear(const QGeoCoordinate &coordinate, int from) const;
    void send(const QString &path, const QList<std::pair<QString, QString>> &query,
        void (MovementLocationsListModel::*handler)(const HttpResult &));

    bool m_carrierConnected = false;
    bool m_saveEnabled = false;
    bool m_routeEditable = false;
    bool m_lockedMovement = false;
    bool m_keepStoredRoute = true;
    double m_mpG = 5.5;
    double m_movementDistance = 0;
    double m_movementTollDistance = 0;
    double m_movementTollCost = 0;
    double m_lockedDistance = 0;
    double m_lockedTollDistance = 0;
    double m_lockedTollCost = 0;
    double m_editableStoredDistance = 0;
    double m_editableStoredTollDistance = 0;
    double m_editableStoredTollCost = 0;
    QList<double> pointsDistance;
    QList<MovementWaypoint> lockedWaypoints;
    QList<MovementWaypoint> editableWaypoints;
    QList<MovementWaypoint> allWaypoints;
    QString m_movementId;
    QString m_orderId;
};
