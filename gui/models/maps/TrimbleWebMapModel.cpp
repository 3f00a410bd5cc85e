/*
 * Drives the map page by emitting script text through runJavaScript() and takes its answers back
 * through the public on...() methods. calcImpl() clears the figures of unlocked routes and
 * requests or draws the routes; onRouteChanged() then copies a report into the record, and
 * onError() passes a failure on. Handled reports, errors and stored drawings end in
 * countFinishedRoute(), whose counter decides when finished() is emitted, so a new path through a
 * calculation has to count its route exactly once.
 */
#include "TrimbleWebMapModel.h"

#include "GeoAddressFormat.h"
#include "MapScript.h"
#include "TrimbleRouteHandler.h"

#include <QJsonDocument>
#include <QTimer>

#include <new>

TrimbleWebMapModel::TrimbleWebMapModel(QObject *parent)
    : WebMapModel(parent)
{
    pageUrl = pageAddress(QStringLiteral("qrc:/res/html/maps/trimble_maps.html"));
}

void TrimbleWebMapModel::onTitleChanged(const QString &title)
{
    // The title carries the page's state: "Initialized" releases a calculation that calc() has put
    // off, and "Loaded" is answered with the key and the routing options.
    if (title == QLatin1String("Initialized")) {
        Q_EMIT initialized();
    } else if (title == QLatin1String("Loaded")) {
        Q_EMIT runJavaScript(QStringLiteral(
            "initializeMaps(%1); highwayOnly=%2; avoidTolls=%3; bordersClose=%4; typeRouting=%5; "
            "hazMatType=%6")
                                 .arg(MapScript::text(mapKey), MapScript::boolean(highwayOnly),
                                     MapScript::boolean(avoidTolls), MapScript::boolean(closeBorders))
                                 .arg(routingType)
                                 .arg(hazMatType));
    }
}

QString TrimbleWebMapModel::stopTitle(const QGeoLocation &location)
{
    const QString text = geoAddressText(location.address());
    if (!text.isEmpty())
        return text;
    const QGeoCoordinate c = location.coordinate();
    return MapScript::number(c.latitude()) + QLatin1Char(',') + MapScript::number(c.longitude());
}

QJsonObject TrimbleWebMapModel::stopFromLocation(const QGeoLocation &location)
{
    const QGeoCoordinate c = location.coordinate();
    // A known coordinate wins over the address. Without one, an address built from its parts is
    // sent field by field, and one with its own text, as MapLocationsListModel::addAddress()
    // makes, goes out as a search string; both count as stops.
    if (c.isValid())
        return QJsonObject { { QStringLiteral("lat"), c.latitude() },
            { QStringLiteral("lon"), c.longitude() }, { QStringLiteral("waypoint"), isStop(c) },
            { QStringLiteral("title"), stopTitle(location) } };
    const QGeoAddress address = location.address();
    if (address.isTextGenerated())
        return QJsonObject { { QStringLiteral("addr"), address.street() },
            { QStringLiteral("city"), address.city() }, { QStringLiteral("state"), address.state() },
            { QStringLiteral("zip"), address.postalCode() }, { QStringLiteral("waypoint"), true } };
    return QJsonObject { { QStringLiteral("searchString"), address.text() },
        { QStringLiteral("waypoint"), true } };
}

QJsonArray TrimbleWebMapModel::routeStops(uint routeId) const
{
    QJsonArray stops;
    for (const QGeoLocation &location : routes.value(routeId).locations)
        stops.append(stopFromLocation(location));
    return stops;
}

void TrimbleWebMapModel::calcImpl()
{
    Q_EMIT runJavaScript(QStringLiteral("hazMatType=%1;").arg(hazMatType));
    for (RouteRecord &route : routes)
        if (!route.locked)
            route.resetResults();
    Q_EMIT distanceChanged(0);
    // Starts at 1 because countFinishedRoute() compares before it increments: with 3 routes the
    // first two calls raise it to 3 and the third emits finished().
    finishedRoutes = 1;
    if (routes.isEmpty()) {
        // Nothing will report: the calculation is over at once.
        Q_EMIT finished();
        return;
    }
    bool anyDraggable = false;
    const QList<uint> ids = routes.keys();
    for (uint id : ids) {
        if (!anyDraggable)
            anyDraggable = draggable(id);
        const RouteRecord &route = routes[id];
        // onError() counts this route and countRoutesAfter() the ones the loop won't reach. If
        // route 2 of 1, 2 and 3 is too short, the counter goes from 1 to 3 and the pending report
        // of route 1 ends the calculation.
        if (route.locations.size() < 2) {
            onError(tr("Error: Please set at least 2 locations."));
            countRoutesAfter(id);
            break;
        }
        // A locked route without complete polylines goes on to the page instead, and
        // onRouteChanged() only draws its report.
        if (route.locked && route.storedPolylines) {
            drawStoredRoute(id);
            countFinishedRoute();
            continue;
        }
        QJsonArray polylines;
        if (route.storedPolylines)
            for (const QString &polyline : route.polylines)
                polylines.append(polyline);
        const QString stops = MapScript::json(routeStops(id));
        // The third argument is null unless stored polylines go along. A negative routeOrder gives
        // way to the id, and qint64 holds the full range of both types.
        Q_EMIT runJavaScript(QStringLiteral("calcRoute(%1,%2,%3,%4,%5,%6)")
                                 .arg(stops)
                                 .arg(id)
                                 .arg(polylines.isEmpty() ? QStringLiteral("null") : stops)
                                 .arg(route.routeOrder < 0 ? qint64(id) : qint64(route.routeOrder))
                                 .arg(MapScript::json(polylines), MapScript::boolean(route.locked)));
    }
    Q_EMIT disableDragging(!anyDraggable);
}

void TrimbleWebMapModel::drawStoredRoute(uint routeId)
{
    drawLockedRoute(routeId, routes.value(routeId).polylines, false);
}

void TrimbleWebMapModel::drawLockedRoute(
    uint routeId, const QList<QString> &polylines, bool removeCalculatedRoute)
{
    const RouteRecord route = routes.value(routeId);
    QJsonArray lines;
    for (const QString &polyline : polylines)
        lines.append(polyline);
    QJsonArray markers;
    for (const QGeoLocation &location : route.locations) {
        const QGeoCoordinate c = location.coordinate();
        // A location without a coordinate also has a NaN altitude and so passes isStop();
        // isValid() keeps it from becoming a marker.
        if (c.isValid() && isStop(c))
            markers.append(QJsonObject { { QStringLiteral("lat"), c.latitude() },
                { QStringLiteral("lon"), c.longitude() }, { QStringLiteral("title"), stopTitle(location) } });
    }
    Q_EMIT runJavaScript(
        QStringLiteral("drawRoutePolylines(%1,%2,%3,%4,%5,%6)")
            .arg(MapScript::json(lines), MapScript::json(markers))
            .arg(routeId)
            .arg(route.routeOrder < 0 ? qint64(routeId) : qint64(route.routeOrder))
            .arg(MapScript::json(coordinateLegs(routeId)), MapScript::boolean(removeCalculatedRoute)));
}

void TrimbleWebMapModel::onRouteChanged(const QVariantMap &response, uint routeId)
{
    // A report can arrive after clear() has removed its route; operator[] below would create the
    // record anew.
    if (!routes.contains(routeId))
        return;
    if (!routes[routeId].locked) {
        routes[routeId].resetResults();
        Q_EMIT distanceChanged(routeId);
    }
    QJsonObject report;
    try {
        report = QJsonObject::fromVariantMap(response);
    } catch (const std::bad_alloc &) {
        onError(tr("Could not allocate memory for route (%1).").arg(routeId));
        return;
    }
    TrimbleRouteHandler handler;
    handler.handleRoutes(report);
    RouteRecord &route = routes[routeId];
    if (!route.locked) {
        route.distance = handler.distance;
        route.tollDistance = handler.tollDistance;
        route.tollCost = handler.tollCost;
        route.pointsDistance = handler.pointsDistance;
        route.polylines = handler.polylines;
        route.polylineDistances = handler.polylineDistances;
        route.legs = handler.legMetrics;
        // The polylines now belong to this computation; left true, the flag would make the next
        // calcImpl() send them back as stored ones.
        route.storedPolylines = false;
        applyComputedCoordinates(handler.coordinates, routeId, false);
        Q_EMIT distanceChanged(routeId);
    } else if (!handler.polylines.isEmpty()) {
        // The locked record itself stays as it was: the report's polylines are drawn but not kept.
        drawLockedRoute(routeId, handler.polylines, true);
    } else {
        drawStoredRoute(routeId);
    }
    countFinishedRoute();
}

void TrimbleWebMapModel::onRouteCalculationStarted(uint routeId)
{
    const auto it = routes.find(routeId);
    if (it != routes.end() && !it->locked)
        it->resetResults();
}

bool TrimbleWebMapModel::prepareForSave()
{
    for (auto it = routes.cbegin(); it != routes.cend(); ++it) {
        if (!it->saveEnabled || it->locked || it->locations.size() <= 1)
            continue;
        // Three locations need two legs, each with its "milesPerState".
        bool complete = it->locations.size() == it->legs.size() + 1;
        for (const QVariant &leg : it->legs)
            complete = complete && leg.toMap().contains(QStringLiteral("milesPerState"));
        if (complete)
            continue;
        // Deferred to the event loop because saveMiles() sets savePending only after this method
        // returns true; emitted directly, the outcome would be ignored and the save would stay
        // pending.
        QTimer::singleShot(0, this, [this] {
            Q_EMIT error(tr(
                "Wait for Trimble segment reports to finish. If calculation failed, recalculate the route."));
            Q_EMIT savePreparationFinished(false);
        });
        return true;
    }
    return false;
}

void TrimbleWebMapModel::onError(const QString &error)
{
    // this-> reaches the signal, which the parameter of the same name hides.
    Q_EMIT this->error(error.isEmpty() ? tr("Check your maps API key!") : error);
    countFinishedRoute();
}

#include "moc_TrimbleWebMapModel.cpp"
