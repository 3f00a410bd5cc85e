#pragma once

#include "RoutesInterface.h"

#include <QGeoCoordinate>
#include <QMap>
#include <QUrl>

// The provider-neutral half of the embedded map. It holds the routes and
// markers a screen wants shown, turns them into script calls for its map
// page (runJavaScript; the WebMap item runs them), takes back what the page
// or a routing service computed, totals the distances and saves an order's
// routes. GoogleWebMapModel and TrimbleWebMapModel derive from it; only
// WebMapModelFactory creates them.
class WebMapModel : public RoutesInterface
{
    Q_OBJECT
    Q_PROPERTY(QString pageUrl READ getPageUrl CONSTANT)
    Q_PROPERTY(bool showTollInfo READ getShowTollInfo CONSTANT)
    Q_PROPERTY(double totalDistance READ totalDistance NOTIFY distanceChanged)
    Q_PROPERTY(double totalTollDistance READ totalTollDistance NOTIFY distanceChanged)
    Q_PROPERTY(double totalTollCost READ totalTollCost NOTIFY distanceChanged)

public:
    explicit WebMapModel(QObject *parent = nullptr);

    QString getPageUrl() const { return pageUrl; }
    bool getShowTollInfo() const { return showTollInfo; }
    double totalDistance() const;
    double totalTollDistance() const;
    double totalTollCost() const;
    bool isInitialized() const { return initializedFlag; }
    QMap<QString, MapMarker> markerMap() const { return markers; }

    // The element of the "routes" array of both save requests.
    QVariantMap routeSaveData(uint routeId) const;

    Q_INVOKABLE void calc();
    Q_INVOKABLE void addLocation(const QGeoLocation &location, uint routeId);
    Q_INVOKABLE void setSaveEnabled(bool saveEnabled, uint routeId);
    Q_INVOKABLE void setLocked(bool locked, uint routeId);
    Q_INVOKABLE void setRouteOrder(int order, uint routeId);
    Q_INVOKABLE void setRouteStartWaypointId(const QVariant &waypointId, uint routeId);
    Q_INVOKABLE void setRouteMetrics(double distance, double tollDistance, double tollCost, uint routeId);
    Q_INVOKABLE void setRoutePolylines(const QVariantList &polylines, uint routeId);
    Q_INVOKABLE void clear();
    Q_INVOKABLE void saveMiles(uint orderId);
    Q_INVOKABLE void savePreplanningMiles(uint orderId);
    Q_INVOKABLE void saveRouteWaypoints(uint routeId, uint orderId);
    Q_INVOKABLE bool draggable(uint routeId) const;
    Q_INVOKABLE void addMarker(const QString &name, const QString &info, const QGeoCoordinate &coord);

    // True when the provider must finish work first; the save then resumes
    // on savePreparationFinished(true).
    Q_INVOKABLE virtual bool prepareForSave() { return false; }
    // Page entry points: its title changes and its bridge calls.
    Q_INVOKABLE virtual void onTitleChanged(const QString &title) { Q_UNUSED(title) }
    Q_INVOKABLE virtual void onError(const QString &error) { Q_UNUSED(error) }
    Q_INVOKABLE virtual void onRouteChanged(const QVariantMap &response, uint routeId)
    {
        Q_UNUSED(response)
        Q_UNUSED(routeId)
    }
    Q_INVOKABLE virtual void onRouteCalculationStarted(uint routeId) { Q_UNUSED(routeId) }

public Q_SLOTS:
    void setRouteLocations(const QList<QGeoLocation> &locations, uint routeId) override;

Q_SIGNALS:
    void runJavaScript(const QString &script);
    void error(const QString &error);
    void initialized();
    void distanceChanged(uint routeId = 0);
    void finished();
    void disableDragging(bool disable);
    void savePreparationFinished(bool success);

protected:
    virtual void calcImpl() = 0;

    // One route of a calculation is done (computed, drawn or failed); the
    // last of them emits finished().
    void countFinishedRoute();
    // A calculation stopped at `routeId` (too few locations): the routes
    // after it will never report, so they count as finished now.
    void countRoutesAfter(uint routeId);
    // Rebuilds a route's locations from the provider's leg end points.
    void applyComputedCoordinates(const QList<QGeoCoordinate> &coordinates, uint routeId, bool keepStops);
    QJsonArray coordinateLegs(uint routeId) const;
    // The page address with the map services host and the timing scale.
    static QString pageAddress(const QString &resource);
    // Where the map services are: the deployment setting, else the service host.
    static QString mapServicesUrl();

    bool initializedFlag = false;
    bool calcPending = false;
    int finishedRoutes = 1;
    QString pageUrl;
    bool savePending = false;
    uint savePendingOrderId = 0;
    QMap<QString, MapMarker> markers;

private:
    void onInitialized();
    void onSavePreparationFinished(bool success);
    void drawMarkers();
    void run();
    QVariantList saveList() const;
    void reportSave(class MovementDistanceCalculator *calculator);
};
