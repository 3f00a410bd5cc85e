/*
 * Holds the routes and markers of a map page and the steps shared by map models. calc() waits
 * until initialized() has been emitted, then run() draws the markers or leaves the routes to
 * calcImpl(). Results return through applyComputedCoordinates() and countFinishedRoute(), and the
 * save methods turn the records into maps that MovementDistanceCalculator posts. The route setters
 * other than setRouteLocations() and addLocation() ignore unknown ids, so a route's locations have
 * to be set first.
 */
#include "WebMapModel.h"

#include "GeoAddressFormat.h"
#include "MapScript.h"
#include "MovementDistanceCalculator.h"
#include "tools/configuration/DeploymentSettings.h"
#include "tools/http/HttpManager.h"
#include "tools/timing/Timing.h"

#include <QUrlQuery>

WebMapModel::WebMapModel(QObject *parent)
    : RoutesInterface(parent)
{
    connect(this, &WebMapModel::initialized, this, &WebMapModel::onInitialized);
    connect(this, &WebMapModel::savePreparationFinished, this, &WebMapModel::onSavePreparationFinished);
}

double WebMapModel::totalDistance() const
{
    double sum = 0;
    for (const RouteRecord &route : routes)
        sum += route.distance;
    return sum;
}

double WebMapModel::totalTollDistance() const
{
    double sum = 0;
    for (const RouteRecord &route : routes)
        sum += route.tollDistance;
    return sum;
}

double WebMapModel::totalTollCost() const
{
    double sum = 0;
    for (const RouteRecord &route : routes)
        sum += route.tollCost;
    return sum;
}

void WebMapModel::onInitialized()
{
    // A repeated initialized() has no effect, so a waiting calculation is started once.
    if (initializedFlag)
        return;
    initializedFlag = true;
    if (calcPending) {
        calcPending = false;
        run();
    }
}

void WebMapModel::calc()
{
    // Several calls before the page is ready collapse into one run, which uses the routes as they
    // stand then.
    if (!initializedFlag) {
        calcPending = true;
        return;
    }
    run();
}

void WebMapModel::run()
{
    // One marker is enough to keep the routes from being calculated.
    if (!markers.isEmpty()) {
        drawMarkers();
        return;
    }
    calcImpl();
}

void WebMapModel::setRouteLocations(const QList<QGeoLocation> &locations, uint routeId)
{
    // A fresh record replaces the old one, so flags, order, start waypoint and stored polylines
    // return to their defaults.
    RouteRecord record;
    record.locations = locations;
    routes.insert(routeId, record);
    calc();
}

void WebMapModel::addLocation(const QGeoLocation &location, uint routeId)
{
    // operator[] creates the record on first use. Unlike setRouteLocations(), this starts no
    // calculation.
    routes[routeId].locations.append(location);
}

void WebMapModel::setSaveEnabled(bool saveEnabled, uint routeId)
{
    if (auto it = routes.find(routeId); it != routes.end())
        it->saveEnabled = saveEnabled;
}

void WebMapModel::setLocked(bool locked, uint routeId)
{
    if (auto it = routes.find(routeId); it != routes.end())
        it->locked = locked;
}

void WebMapModel::setRouteOrder(int order, uint routeId)
{
    if (auto it = routes.find(routeId); it != routes.end())
        it->routeOrder = order;
}

void WebMapModel::setRouteStartWaypointId(const QVariant &waypointId, uint routeId)
{
    if (auto it = routes.find(routeId); it != routes.end())
        it->startWaypointId = waypointId;
}

void WebMapModel::setRouteMetrics(double distance, double tollDistance, double tollCost, uint routeId)
{
    if (auto it = routes.find(routeId); it != routes.end()) {
        // TrimbleWebMapModel::calcImpl() resets these figures on an unlocked route, while a locked
        // route keeps them.
        it->distance = distance;
        it->tollDistance = tollDistance;
        it->tollCost = tollCost;
    }
}

void WebMapModel::setRoutePolylines(const QVariantList &polylines, uint routeId)
{
    auto it = routes.find(routeId);
    if (it == routes.end())
        return;
    it->polylineDistances.clear();
    it->polylines.clear();
    it->legs.clear();
    // Depends on the locations already being set: 4 of them need exactly 3 polylines, and one
    // empty polyline makes the set incomplete.
    bool complete = it->locations.size() >= 2 && polylines.size() == it->locations.size() - 1;
    for (const QVariant &item : polylines) {
        const QVariantMap leg = item.toMap();
        const QString polyline = leg.value(QStringLiteral("polyline")).toString();
        it->polylineDistances.append(leg.value(QStringLiteral("distance")).toDouble());
        it->polylines.append(polyline);
        it->legs.append(leg);
        if (polyline.isEmpty())
            complete = false;
    }
    it->storedPolylines = complete;
}

bool WebMapModel::draggable(uint routeId) const
{
    const auto it = routes.find(routeId);
    if (it == routes.end())
        return true;
    return !it->locked && it->saveEnabled;
}

void WebMapModel::addMarker(const QString &name, const QString &info, const QGeoCoordinate &coord)
{
    markers.insert(name, MapMarker { info, coord });
}

void WebMapModel::drawMarkers()
{
    for (auto it = markers.cbegin(); it != markers.cend(); ++it) {
        // A truck that never reported a position has no place on the map.
        if (!it->coordinate.isValid())
            continue;
        // The info text is escaped twice, first for HTML and then as a script string; the name is
        // only made a script string.
        Q_EMIT runJavaScript(
            QStringLiteral("addMarker(%1,%2,%3,%4);")
                .arg(MapScript::text(it.key()), MapScript::text(MapScript::htmlText(it->info)),
                    MapScript::number(it->coordinate.latitude()),
                    MapScript::number(it->coordinate.longitude())));
    }
    Q_EMIT runJavaScript(QStringLiteral("fitMarkers();"));
    Q_EMIT finished();
}

void WebMapModel::clear()
{
    // The page also shows the markers of a markers-only model: those must go
    // too, or markers that moved would stay where they were drawn first.
    if (!routes.isEmpty() || !markers.isEmpty())
        Q_EMIT runJavaScript(QStringLiteral("clear()"));
    for (RouteRecord &route : routes)
        route.resetResults();
    routes.clear();
    markers.clear();
    Q_EMIT distanceChanged(0);
}

void WebMapModel::countFinishedRoute()
{
    // The counter is not advanced once it matches, so a further report, such as one for a route
    // changed afterwards, emits finished() again.
    if (finishedRoutes == routes.size())
        Q_EMIT finished();
    else
        ++finishedRoutes;
}

void WebMapModel::countRoutesAfter(uint routeId)
{
    // Routes are walked in ascending id, so upperBound() gives exactly the ones that a loop
    // stopped at routeId has not reached.
    for (auto it = routes.upperBound(routeId); it != routes.end(); ++it)
        countFinishedRoute();
}

// Merges the computed points into the stored stops so that the stops keep their addresses. Stored
// A, pass-through, B and computed stop, pass-through, pass-through, stop give A, the two new
// pass-through points and B. With keepStops, a stop that has a valid coordinate keeps it;
// otherwise the computed one is taken, which is how a typed address gets its position.
void WebMapModel::applyComputedCoordinates(
    const QList<QGeoCoordinate> &coordinates, uint routeId, bool keepStops)
{
    auto route = routes.find(routeId);
    if (route == routes.end())
        return;
    const QList<QGeoLocation> &stored = route->locations;
    QList<QGeoLocation> rebuilt;
    qsizetype read = 0;
    for (const QGeoCoordinate &computed : coordinates) {
        if (isStop(computed)) {
            while (read < stored.size() && !isStop(stored.at(read).coordinate()))
                ++read; // stored pass-through points are replaced by the computed ones
            // A computed stop beyond the stored ones starts from an empty location.
            QGeoLocation location = read < stored.size() ? stored.at(read) : QGeoLocation();
            ++read;
            if (!(keepStops && location.coordinate().isValid()))
                location.setCoordinate(computed);
            rebuilt.append(location);
        } else {
            QGeoLocation via;
            via.setCoordinate(computed);
            rebuilt.append(via);
        }
    }
    // Assigned last because stored refers to this very list.
    route->locations = rebuilt;
}

QJsonArray WebMapModel::coordinateLegs(uint routeId) const
{
    return MapScript::coordinateLegs(routes.value(routeId).locations);
}

QString WebMapModel::mapServicesUrl()
{
    QString host = DeploymentSettings::mapServicesHost();
    if (host.isEmpty())
        host = HttpManager::instance()->getHostName();
    // A bare host gets the https scheme, a given scheme is kept, and trailing slashes are cut
    // below.
    if (!host.startsWith(QLatin1String("http://")) && !host.startsWith(QLatin1String("https://")))
        host.prepend(QLatin1String("https://"));
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    return host;
}

QString WebMapModel::pageAddress(const QString &resource)
{
    QUrl url(resource);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("host"), mapServicesUrl());
    query.addQueryItem(QStringLiteral("timingScale"), QString::number(Timing::scale()));
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

QVariantMap WebMapModel::routeSaveData(uint routeId) const
{
    const RouteRecord route = routes.value(routeId);
    QVariantList coordinates;
    for (const QGeoLocation &location : route.locations) {
        const QGeoCoordinate c = location.coordinate();
        coordinates.append(QVariantMap { { QStringLiteral("lat"), c.latitude() },
            { QStringLiteral("lng"), c.longitude() }, { QStringLiteral("waypoint"), isStop(c) } });
    }
    QVariantList pointsDistance;
    for (double miles : route.pointsDistance)
        pointsDistance.append(miles);
    QVariantList legs;
    // The leg count follows the polylines. resetResults() clears the legs but not the polylines,
    // so a missing leg becomes an empty map and a missing distance 0.
    for (qsizetype i = 0; i < route.polylines.size(); ++i) {
        QVariantMap leg = i < route.legs.size() ? route.legs.at(i).toMap() : QVariantMap();
        // Inserted after the provider data, so these two keys replace the same-named ones that
        // setRoutePolylines() may have stored with the leg.
        leg.insert(QStringLiteral("distance"),
            i < route.polylineDistances.size() ? route.polylineDistances.at(i) : 0.0);
        leg.insert(QStringLiteral("polyline"), route.polylines.at(i));
        legs.append(leg);
    }
    QVariantMap data { { QStringLiteral("routeId"), routeId }, { QStringLiteral("distance"), route.distance },
        { QStringLiteral("tollDistance"), route.tollDistance },
        { QStringLiteral("tollCost"), route.tollCost }, { QStringLiteral("coordinates"), coordinates },
        { QStringLiteral("pointsDistance"), pointsDistance }, { QStringLiteral("legs"), legs } };
    if (route.startWaypointId.isValid() && !route.startWaypointId.isNull())
        data.insert(QStringLiteral("startWaypointId"), route.startWaypointId);
    // The first leg decides for the whole route.
    if (!legs.isEmpty() && legs.first().toMap().contains(QStringLiteral("milesPerState")))
        data.insert(QStringLiteral("calculatedBy"), QStringLiteral("trimble"));
    return data;
}

QVariantList WebMapModel::saveList() const
{
    QVariantList list;
    for (auto it = routes.cbegin(); it != routes.cend(); ++it)
        if (it->saveEnabled && !it->locked)
            list.append(routeSaveData(it.key()));
    return list;
}

void WebMapModel::saveMiles(uint orderId)
{
    // The order id is kept until savePreparationFinished() arrives; a second call that also has to
    // wait replaces it.
    if (prepareForSave()) {
        savePending = true;
        savePendingOrderId = orderId;
        return;
    }
    reportSave(MovementDistanceCalculator::saveMiles(orderId, saveList(), this));
}

void WebMapModel::onSavePreparationFinished(bool success)
{
    if (!savePending)
        return;
    const uint orderId = savePendingOrderId;
    // Cleared before saveMiles() runs again, since that call may have to wait once more and then
    // sets both fields anew.
    savePending = false;
    savePendingOrderId = 0;
    if (success)
        saveMiles(orderId);
}

void WebMapModel::savePreplanningMiles(uint orderId)
{
    reportSave(MovementDistanceCalculator::savePreplanningMiles(orderId, saveList(), this));
}

void WebMapModel::saveRouteWaypoints(uint routeId, uint orderId)
{
    const auto it = routes.constFind(routeId);
    // Applies the same filter as saveList(), plus the check that the route exists.
    if (it == routes.cend() || !it->saveEnabled || it->locked)
        return;
    reportSave(MovementDistanceCalculator::savePreplanningMiles(orderId, { routeSaveData(routeId) }, this));
}

// The calculator is a child of this model and deletes itself after finished(), so the connection
// needs no cleanup; a successful save emits nothing here.
void WebMapModel::reportSave(MovementDistanceCalculator *calculator)
{
    // A refused save shows the service's message in the map's banner.
    connect(calculator, &MovementDistanceCalculator::finished, this, [this](const QString &errorText) {
        if (!errorText.isEmpty())
            Q_EMIT error(errorText);
    });
}

#include "moc_WebMapModel.cpp"
