/*
 * Declares the list model that holds an order's stops together with its routes and distances while
 * it is being dispatched. Setting the order id or asking for a reload starts a chain of load
 * steps, driven on by network replies, that fills the header fields, the waypoints and then the
 * rows. Routes leave through signals, and a weak pointer refers to the map. A load number and an
 * open-reset flag are shared by the steps, so that overlapping loads neither mix their data nor
 * nest their resets.
 */
#pragma once

#include "DispatchStop.h"
#include "DispatchWaypoint.h"
#include "models/orders/OrderModel.h"
#include "tools/db/ForeignKey.h"

#include <QAbstractListModel>
#include <QGeoLocation>
#include <QMap>
#include <QPointer>
#include <QVariantList>

#include <functional>
#include <utility>

class EldLogModel;
class HttpResult;
class WebMapModel;

// The stops of one order in the dispatch window, with the locked route (what
// earlier dispatches stored) and the editable route the map computes, the
// empty and loaded miles taken back from the map, and the dispatch (or the
// planned miles) sent to the service. One load is one model reset that ends
// with loaded(errorText); one save ends with saved(errorText).
class OrderDispatchListModel : public QAbstractListModel
{
    Q_OBJECT
    // Its properties of the order's enumerations do not make them its own:
    // QML names those through Order.
    Q_CLASSINFO("RegisterEnumsFromRelatedTypes", "false")
    Q_PROPERTY(bool carrierMode MEMBER carrierMode NOTIFY loaded)
    Q_PROPERTY(bool powerOnly MEMBER powerOnly NOTIFY loaded)
    Q_PROPERTY(bool planningMode READ planningMode NOTIFY loaded)
    Q_PROPERTY(double emptyDistance READ emptyDistance NOTIFY emptyDistanceChanged)
    Q_PROPERTY(
        double loadedDistance READ getLoadedDistance WRITE setLoadedDistance NOTIFY loadedDistanceChanged)
    Q_PROPERTY(double mpg MEMBER mpg NOTIFY loaded)
    Q_PROPERTY(QString orderId READ getOrderId WRITE setOrderId NOTIFY orderIdChanged)
    Q_PROPERTY(QString driver READ getDriver NOTIFY loaded)
    Q_PROPERTY(QString truck READ getTruck NOTIFY loaded)
    Q_PROPERTY(QString trailer READ getTrailer NOTIFY trailerChanged)
    Q_PROPERTY(QString truckTrailer READ getTruckTrailer NOTIFY loaded)
    Q_PROPERTY(QString carrier READ getCarrier NOTIFY loaded)
    Q_PROPERTY(int firstPickupStopIndex READ firstPickupStopIndex NOTIFY loaded)
    Q_PROPERTY(int lastDeliveryStopIndex READ lastDeliveryStopIndex NOTIFY loaded)
    Q_PROPERTY(bool autoCheckFirstStop MEMBER autoCheckFirstStop)
    Q_PROPERTY(bool wasStopDispatched MEMBER wasStopDispatched NOTIFY saved)
    Q_PROPERTY(OrderModel::Status orderStatus READ getOrderStatus NOTIFY loaded)
    Q_PROPERTY(QObject *eldLogModel READ getEldLogModel CONSTANT)

public:
    // Tells whether the route begins or ends at a split. The load gives SplitPickup to the first
    // stop and SplitDrop to the last one, in both cases only without an LTL order key.
    enum DispatchPointType { Stop = 0, SplitDrop = 1, SplitPickup = 2 };
    Q_ENUM(DispatchPointType)
    enum DispatchRoute { Locked = 1, Editable = 2 };
    Q_ENUM(DispatchRoute)
    enum MovementPhase { EmptyFirst = 0, Loaded = 1, EmptyLast = 2 };
    Q_ENUM(MovementPhase)
    enum OrderDispatchListRoles {
        // Starts above Qt::UserRole to stay clear of Qt's own roles. The values run on by one, so
        // a role inserted in the middle shifts those behind it; the numbers noted at both ends
        // help to notice that.
        NameRole = Qt::UserRole + 1, // 257
        AddressRole,
        AdditionalDetailsRole,
        PlannedDateFromRole,
        PlannedDateToRole,
        ActualDateFromRole,
        ActualDateToRole,
        LocationPointRole,
        PointTypeRole,
        StopTypeRole,
        CheckedRole,
        AutoCheckedRole,
        CheckableRole,
        OrderLTLPayUnitModelRole,
        LTLOrderIDRole,
        DropAndHookTrailerRole,
        NewTrailerRole,
        LocationIDRole,
        LocationPointDate,
        DropAndHookTrailerEnabledRole,
        GrossPayRole,
        MaxGrossPayRole,
        DateToMandatoryRole,
        LateReasonRole,
        TenderStopIDRole,
        SendLocationUpdateRole,
        EnableLocationUpdateRole,
        EdiUpdatedRole,
        InProgressRole,
        PickupTrailerRole,
        DropTrailerRole,
        MilesToNextStopRole // 288
    };
    Q_ENUM(OrderDispatchListRoles)
    enum LoadingStatus { Start = 0, OrderInfo, Waypoints, StopList, Finished };

    explicit OrderDispatchListModel(QObject *parent = nullptr);
    ~OrderDispatchListModel() override;

    // Judged by the display texts and not by the keys. A load clears both texts at its start, so
    // this reads true until the order's reply has filled one of them.
    bool planningMode() const { return truck.isEmpty() && carrier.isEmpty(); }
    // The sum of the empty miles before and after the loaded movement, 40 and 25 giving 65. A
    // change of either part therefore has to send emptyDistanceChanged.
    double emptyDistance() const { return emptyFirstDistance + emptyLastDistance; }
    double getLoadedDistance() const { return loadedDistance; }
    QString getOrderId() const { return orderId.toString(); }
    QString getDriver() const { return driver; }
    QString getTruck() const { return truck; }
    QString getTrailer() const { return trailer; }
    QString getTruckTrailer() const { return truckTrailer.toString(); }
    QString getCarrier() const { return carrier; }
    OrderModel::Status getOrderStatus() const { return orderStatus; }
    QObject *getEldLogModel() const;

    void setOrderId(const QString &id);
    void setTrailer(const QString &text);
    int firstPickupStopIndex() const;
    int lastDeliveryStopIndex() const;

    Q_INVOKABLE void saveModel();
    Q_INVOKABLE void clearWaypoints();
    Q_INVOKABLE QString pickupFromDate() const;
    Q_INVOKABLE QString deliveryToDate() const;
    Q_INVOKABLE void loadModel();
    Q_INVOKABLE void reloadTrucksInfo(bool reloadTrailer = true);
    Q_INVOKABLE void setWebMap(WebMapModel *map);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    // Routes and distances.
    void setEmptyFirstDistance(double distance);
    void setLoadedDistance(double distance);
    void setEmptyLastDistance(double distance);
    // Returns a list by value, empty when the route has no entry, so changes to the result do not
    // reach the stored route.
    QList<DispatchWaypoint> routeWaypoints(DispatchRoute route) const { return waypoints.value(route); }
    std::pair<int, int> loadedMovementStopIndexes() const;
    std::pair<int, int> loadedMovementBoundaryIndexes(const QList<DispatchWaypoint> &points) const;
    QVariantList getDispatchRoutes();
    QList<DispatchWaypoint> combinedRouteWaypoints();
    void calculateDistances();
    static void distributeRouteTolls(QList<DispatchWaypoint> &points, double tollDistance, double tollCost);
    // The editable route's start (first) or end replaced by one location point.
    void setLocationPointRoute(bool first, const QGeoLocation &location);
    double getEmptyFirstDistance() const { return emptyFirstDistance; }
    double getEmptyLastDistance() const { return emptyLastDistance; }
    QGeoLocation getStartLocationPoint() const { return startLocationPoint; }
    QGeoLocation getEndLocationPoint() const { return endLocationPoint; }

Q_SIGNALS:
    // Sent after the reset has ended, so receivers already see the new rows. An empty text means
    // the load has no error to report.
    void loaded(QString errorText = QString());
    void saved(QString errorText = QString());
    void orderIdChanged();
    // Shares its name with the private method that takes just a route; the argument list tells
    // them apart, which matters when connecting by pointer to member.
    void addRoute(OrderDispatchListModel::DispatchRoute route, QVariantList locations,
        QVariantList routePolylines, bool editable);
    void startRoutesChanging();
    void routesChanged();
    void loadedDistanceChanged();
    void emptyDistanceChanged();
    void trailerChanged();

private Q_SLOTS:
    void afterDispatch(const HttpResult &result);

private:
    // Loading.
    void processLoad(LoadingStatus step);
    void loadOrderInfo();
    void handleOrderInfo(const HttpResult &result);
    void loadStopList();
    void finishLoad();
    // Stored waypoints and location points.
    void loadWaypoints();
    void loadStoredRoute(DispatchRoute route, const QString &key);
    void applyStoredRouteTolls(const QString &prefix, DispatchRoute route);
    // The caller guards its own callback: loadStopList compares the load number inside it before
    // it touches the model.
    void loadLocationPointTitles(std::function<void()> done);
    // Called by setData once the new key is in the stop, so the row must be valid and already
    // changed.
    void updateLocationPoint(int row);
    void emitRoutes() { calcRoutes(); }
    // Routes.
    void calcRoutes();
    void addRoute(DispatchRoute route);
    void refillRouteWaypoints(DispatchRoute route);
    int findStopPoint(const QList<DispatchWaypoint> &points, int row, int from, bool last) const;
    // Saving.
    void dispatch();
    QVariantList getStopsDtoList() const;
    QVariantList getLTLStopSplitDropList(uint index) const;
    int getIndexById(uint id) const;
    void createPayUnitModel(DispatchStop &stop, const QVariantList &payUnits);
    void runCheckCascade(int row, bool value);

    // Follows a carrier id other than zero in the order's reply, whereas planningMode looks at the
    // carrier's text.
    bool carrierMode = false;
    bool powerOnly = false;
    double emptyFirstDistance = 0;
    double emptyLastDistance = 0;
    double loadedDistance = 0;
    // This default stands until an order's reply replaces it.
    double mpg = 5.5;
    QString driver;
    QString truck;
    QString trailer;
    DB::ForeignKey truckTrailer;
    QString carrier;
    // Cleared when a load starts, filled when the order's request fails, and passed on with
    // loaded.
    QString errorText;
    QGeoLocation startLocationPoint;
    QGeoLocation endLocationPoint;
    DB::ForeignKey orderId;
    DB::ForeignKey driverId;
    DB::ForeignKey coDriverId;
    DB::ForeignKey truckId;
    // Read while the stops are built, so a change takes effect with the next load and leaves the
    // present marks alone.
    bool autoCheckFirstStop = true;
    bool wasStopDispatched = false;
    // True when the reply names a general order id other than zero; the loaded movement then spans
    // the whole stop list.
    bool hasGeneralOrder = false;
    OrderModel::Status orderStatus = OrderModel::Unassigned;
    // The position in this list is the model row. Replacing or clearing the list belongs inside a
    // model reset.
    QList<DispatchStop> stops;
    // Keyed by route, with no entry for a route that has no points stored yet. Loading the stops
    // adds addresses and titles to these points in place.
    QMap<DispatchRoute, QList<DispatchWaypoint>> waypoints;
    EldLogModel *eldLogModel = nullptr;
    // Becomes null by itself when the map model is destroyed, so it has to be tested before use.
    QPointer<WebMapModel> webMap;
    // The whole reply is kept because the stop step reads its stops and pay units later, after the
    // waypoint step.
    QVariantMap prepareDispatchData;
    // Which load a reply belongs to: a reply of an older load is dropped.
    quint64 loadGeneration = 0;
    // True from beginResetModel to endResetModel. It lets a newer load take over a reset already
    // begun, so the two calls stay paired.
    bool resetOpen = false;
};
