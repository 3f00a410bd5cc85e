/*
 * Calculates and draws routes by exchanging scripts and calls with the Google page. calcImpl()
 * sends calcRoute() scripts, requestRoute() posts the resulting request, and the answer passes
 * through onComputeRoutesReply() to applyComputedRoute(), which stores the results and sends the
 * polylines to the page. Failures meet in handleRouteError(). Each route remembers the token of
 * its latest request, so replaced answers are dropped. prepareForSave() uses the same path, but
 * its routes are tracked in pendingHighQualityRoutes instead of being counted as finished.
 */
#include "GoogleWebMapModel.h"

#include "GeoAddressFormat.h"
#include "GoogleRouteHandler.h"
#include "MapScript.h"
#include "tools/converters/MoneyConverter.h"
#include "tools/http/HttpManager.h"
#include "tools/timing/Timing.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// These exact texts matter: they go out in scripts and are compared with the quality that
// requestRoute() receives. Any other text leaves overviewRoutes as it is.
const QString highQuality = QStringLiteral("HIGH_QUALITY");
const QString overview = QStringLiteral("OVERVIEW");

QString sixDecimals(double value)
{
    // Fixed notation keeps small values free of exponents: 0.00001 becomes "0.000010".
    return QString::number(MoneyConverter::roundMoney(value, 6), 'f', 6);
}

} // namespace

GoogleWebMapModel::GoogleWebMapModel(QObject *parent)
    : WebMapModel(parent)
{
    pageUrl = pageAddress(QStringLiteral("qrc:/res/html/maps/google_maps.html"));
}

void GoogleWebMapModel::onTitleChanged(const QString &title)
{
    // The page reports its state through its title. "Loaded" is answered with the key, so mapKey
    // must be set by then; "Initialized" is passed on as a signal, and other titles are ignored.
    if (title == QLatin1String("Initialized"))
        Q_EMIT initialized();
    else if (title == QLatin1String("Loaded"))
        Q_EMIT runJavaScript(QStringLiteral("initializeMaps(%1);").arg(MapScript::text(mapKey)));
}

QJsonObject GoogleWebMapModel::locationObject(const QGeoLocation &location) const
{
    const QString address = geoAddressText(location.address());
    const QGeoCoordinate c = location.coordinate();
    // A valid coordinate wins over the address, so 41.5 and -87.25 give "41.500000,-87.250000"
    // even when a street is known. The address then serves as the title.
    const QString text
        = c.isValid() ? sixDecimals(c.latitude()) + QLatin1Char(',') + sixDecimals(c.longitude()) : address;
    return QJsonObject { { QStringLiteral("location"), text },
        { QStringLiteral("title"), address.isEmpty() ? text : address } };
}

QJsonObject GoogleWebMapModel::routeRequest(uint routeId) const
{
    const QList<QGeoLocation> locations = routes.value(routeId).locations;
    QJsonObject request { { QStringLiteral("travelMode"), QStringLiteral("DRIVING") },
        { QStringLiteral("unitSystem"), 1 }, { QStringLiteral("avoidHighways"), avoidHighways },
        { QStringLiteral("avoidTolls"), avoidTolls } };
    // Without locations the request holds just the travel options. A single location would become
    // both origin and destination.
    if (locations.isEmpty())
        return request;
    request.insert(QStringLiteral("origin"), locationObject(locations.first()));
    request.insert(QStringLiteral("destination"), locationObject(locations.last()));
    // Only the points between the ends are waypoints: of four locations, those at index 1 and 2.
    // "stopover" separates real stops from points that merely shape the route.
    if (locations.size() > 2) {
        QJsonArray waypoints;
        for (qsizetype i = 1; i + 1 < locations.size(); ++i)
            waypoints.append(QJsonObject { { QStringLiteral("location"), locationObject(locations.at(i)) },
                { QStringLiteral("stopover"), isStop(locations.at(i).coordinate()) } });
        request.insert(QStringLiteral("waypoints"), waypoints);
    }
    return request;
}

QString GoogleWebMapModel::calcRouteScript(uint routeId, const QString &polylineQuality) const
{
    const int order = routes.value(routeId).routeOrder;
    // A negative order means none is set, and the route id takes its place: id 7 with order -1
    // sends 7 twice.
    return QStringLiteral("calcRoute(%1,%2,%3,%4)")
        .arg(MapScript::json(routeRequest(routeId)))
        .arg(routeId)
        .arg(order < 0 ? qint64(routeId) : qint64(order))
        .arg(MapScript::text(polylineQuality));
}

void GoogleWebMapModel::calcImpl()
{
    // Locked routes keep their results, since a new answer will not be written into them.
    for (RouteRecord &route : routes)
        if (!route.locked)
            route.resetResults();
    Q_EMIT distanceChanged(0);
    finishedRoutes = 1;
    if (routes.isEmpty()) {
        // Nothing will report: the calculation is over at once.
        Q_EMIT finished();
        return;
    }
    // Looping over a copy of the ids keeps no iterator into routes while the signals below run.
    const QList<uint> ids = routes.keys();
    for (uint id : ids) {
        const RouteRecord &route = routes[id];
        // One route that is too short ends the whole loop, and the routes after it are not
        // started. onError() counts this route itself; countRoutesAfter() is called because of the
        // early return.
        if (route.locations.size() < 2) {
            onError(tr("Error: Please set at least 2 locations."));
            countRoutesAfter(id);
            return;
        }
        // A locked route without stored polylines is still requested; its answer is drawn, but its
        // record stays unchanged.
        if (route.locked && route.storedPolylines) {
            drawStoredRoute(id);
            countFinishedRoute();
        } else {
            Q_EMIT runJavaScript(calcRouteScript(id, highQuality));
        }
    }
}

void GoogleWebMapModel::drawStoredRoute(uint routeId)
{
    const RouteRecord route = routes.value(routeId);
    QJsonArray polylines;
    for (const QString &polyline : route.polylines)
        polylines.append(polyline);
    QJsonArray markers;
    for (const QGeoLocation &location : route.locations) {
        const QGeoCoordinate c = location.coordinate();
        // Points that only shape the route get no marker, nor do stops without a valid coordinate,
        // which the page could not place.
        if (!isStop(c) || !c.isValid())
            continue;
        QString title = geoAddressText(location.address());
        if (title.isEmpty())
            title = MapScript::number(c.latitude()) + QLatin1Char(',') + MapScript::number(c.longitude());
        markers.append(QJsonObject { { QStringLiteral("lat"), c.latitude() },
            { QStringLiteral("lng"), c.longitude() }, { QStringLiteral("title"), title } });
    }
    Q_EMIT runJavaScript(QStringLiteral("drawRoutePolylines(%1,%2,%3,%4,%5)")
                             .arg(MapScript::json(polylines), MapScript::json(markers))
                             .arg(routeId)
                             .arg(route.routeOrder < 0 ? qint64(routeId) : qint64(route.routeOrder))
                             .arg(MapScript::json(coordinateLegs(routeId))));
    Q_EMIT distanceChanged(routeId);
}

void GoogleWebMapModel::requestRoute(const QVariantMap &request, const QVariantList &endWaypoints,
    uint routeId, uint requestGeneration, const QString &polylineQuality)
{
    // The counter is raised before use, so tokens start at 1 and the 0 that a lookup yields for an
    // unknown route matches no request. Storing the token makes earlier requests of this route
    // obsolete, though they keep running.
    const quint64 token = ++requestCounter;
    latestRequestTokens.insert(routeId, token);
    QList<bool> flags;
    for (const QVariant &flag : endWaypoints)
        flags.append(flag.toBool());

    QNetworkRequest post(QUrl(mapServicesUrl() + QLatin1String(computeRoutesPath)));
    post.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    post.setRawHeader("X-Goog-Api-Key", mapKey.toUtf8());
    post.setRawHeader("X-Goog-FieldMask", fieldMask);
    post.setTransferTimeout(Timing::ms(transferTimeoutMs));
    QNetworkReply *reply = HttpManager::instance()->getRestManager()->post(
        post, QJsonDocument(QJsonObject::fromVariantMap(request)).toJson(QJsonDocument::Compact));
    // With this model as the context, the handler does not run once the model is gone. The token
    // and quality are captured because a later request may have changed the route's state by the
    // time the reply arrives.
    connect(reply, &QNetworkReply::finished, this,
        [this, reply, flags, routeId, requestGeneration, token, polylineQuality] {
            onComputeRoutesReply(reply, flags, routeId, requestGeneration, token, polylineQuality);
        });
}

void GoogleWebMapModel::onComputeRoutesReply(QNetworkReply *reply, const QList<bool> &endWaypointFlags,
    uint routeId, uint requestGeneration, quint64 token, const QString &polylineQuality)
{
    // Everything needed is taken from the reply first, and its deletion is scheduled before the
    // early returns, so that each path releases it.
    const QByteArray body = reply->readAll();
    const bool failed = reply->error() != QNetworkReply::NoError;
    const QString networkError = reply->errorString();
    reply->deleteLater();
    // A replaced request ends silently: neither an error nor a finished route is reported for it.
    if (latestRequestTokens.value(routeId, 0) != token)
        return; // a newer request of this route replaced this one

    // A timeout or lost connection usually leaves no JSON body and ends here with the network's
    // error text.
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        handleRouteError(failed ? networkError : tr("Google Routes API returned an invalid response."),
            routeId, polylineQuality);
        return;
    }
    const QJsonObject answer = document.object();
    if (failed || answer.contains(QLatin1String("error"))) {
        const QJsonObject error = answer.value(QLatin1String("error")).toObject();
        QString code = error.value(QLatin1String("status")).toString();
        // The service says what is wrong with this request ("The request is
        // missing a valid API key."); its words go to the user in place of
        // the general text of the code.
        const QString message = error.value(QLatin1String("message")).toString();
        // The code falls back from status to message to network error. A message used as the code
        // is not passed a second time: status "NOT_FOUND" with message "X" shows "(NOT_FOUND) X",
        // while "X" without a status shows just "X".
        if (code.isEmpty())
            code = message;
        if (code.isEmpty())
            code = networkError;
        handleRouteError(code, routeId, polylineQuality, code == message ? QString() : message);
        return;
    }
    const QJsonArray found = answer.value(QLatin1String("routes")).toArray();
    if (found.isEmpty()) {
        handleRouteError(QStringLiteral("ZERO_RESULTS"), routeId, polylineQuality);
        return;
    }
    applyComputedRoute(
        found.first().toObject(), endWaypointFlags, routeId, requestGeneration, token, polylineQuality);
}

void GoogleWebMapModel::applyComputedRoute(const QJsonObject &route, const QList<bool> &endWaypointFlags,
    uint routeId, uint requestGeneration, quint64 token, const QString &polylineQuality)
{
    // The route may have been removed while the request ran. Without this check, routes[routeId]
    // below would create an empty record for it.
    if (latestRequestTokens.value(routeId, 0) != token || !routes.contains(routeId))
        return;
    GoogleRouteHandler handler;
    handler.handleComputeRoute(route, endWaypointFlags);
    if (handler.polylines.isEmpty()) {
        handleRouteError(QStringLiteral("ZERO_RESULTS"), routeId, polylineQuality);
        return;
    }
    QJsonArray polylines;
    for (const QString &polyline : handler.polylines)
        polylines.append(polyline);
    const QString drawScript = QStringLiteral("routeCalculated(%1,%2,%3)")
                                   .arg(routeId)
                                   .arg(requestGeneration)
                                   .arg(MapScript::json(polylines));
    RouteRecord &record = routes[routeId];
    // The locked record keeps its distances and polylines; the page still draws the fresh lines,
    // and the route counts as finished.
    if (record.locked) {
        Q_EMIT runJavaScript(drawScript);
        countFinishedRoute();
        return;
    }
    record.distance = handler.distance;
    record.pointsDistance = handler.pointsDistance;
    record.polylines = handler.polylines;
    record.polylineDistances = handler.polylineDistances;
    // The polylines now come from an answer, not from storage, so with this flag calcImpl()
    // requests them again instead of drawing them as stored.
    record.storedPolylines = false;
    applyComputedCoordinates(handler.coordinates, routeId, true);
    // Remembers which routes hold only coarse lines. A HIGH_QUALITY answer takes the route off the
    // list, so the next save need not compute it again.
    if (polylineQuality == overview)
        overviewRoutes.insert(routeId);
    else if (polylineQuality == highQuality)
        overviewRoutes.remove(routeId);
    Q_EMIT runJavaScript(drawScript);
    Q_EMIT distanceChanged(routeId);
    // remove() is true only for a route the save is waiting for. With routes 3 and 5 pending, the
    // first answer just shortens the set; the second ends the preparation and emits both signals.
    // The flag is cleared before them, so a slot may call prepareForSave() again.
    if (preparingForSave && pendingHighQualityRoutes.remove(routeId)) {
        if (pendingHighQualityRoutes.isEmpty()) {
            preparingForSave = false;
            Q_EMIT finished();
            Q_EMIT savePreparationFinished(true);
        }
        return;
    }
    countFinishedRoute();
}

void GoogleWebMapModel::handleRouteError(
    const QString &code, uint routeId, const QString &polylineQuality, const QString &message)
{
    // The service's own words come first, then the known text of the code. If both are empty, the
    // code is shown alone, without brackets.
    const QString description = message.isEmpty() ? errorDescription(code) : message;
    Q_EMIT error(description.isEmpty() ? code : QStringLiteral("(%1) %2").arg(code, description));
    const auto route = routes.constFind(routeId);
    // A locked route still has its own record to show, so it is drawn from that when the service
    // fails.
    if (route != routes.cend() && route->locked && !route->storedPolylines) {
        drawStoredRoute(routeId);
        countFinishedRoute();
    } else if (preparingForSave && polylineQuality == highQuality
        && pendingHighQualityRoutes.contains(routeId)) {
        // One failure gives up the whole preparation. Answers still under way for the other routes
        // are then handled as ordinary results. The failed route stays in overviewRoutes, so a
        // later prepareForSave() can try it again.
        pendingHighQualityRoutes.clear();
        preparingForSave = false;
        Q_EMIT finished();
        Q_EMIT savePreparationFinished(false);
    } else {
        countFinishedRoute();
    }
}

void GoogleWebMapModel::onError(const QString &error)
{
    // The parameter hides the signal of the same name, hence "this->".
    Q_EMIT this->error(QStringLiteral("(%1) %2").arg(error, errorDescription(error)));
    countFinishedRoute();
}

bool GoogleWebMapModel::prepareForSave()
{
    // True tells the caller to wait for savePreparationFinished(); a second call during a
    // preparation starts nothing new. False means that no route needs computing again.
    if (preparingForSave)
        return true;
    // Routes that are gone, locked or not to be saved are dropped from the set for good, not just
    // skipped this time. erase() returns the next position, so the loop advances by itself only
    // when it keeps an entry.
    for (auto it = overviewRoutes.begin(); it != overviewRoutes.end();) {
        const auto route = routes.constFind(*it);
        if (route == routes.cend() || route->locked || !route->saveEnabled)
            it = overviewRoutes.erase(it);
        else
            ++it;
    }
    if (overviewRoutes.isEmpty())
        return false;
    preparingForSave = true;
    // The flag and the full set are in place before the first script goes out; otherwise an early
    // answer could find the set empty and end the preparation too soon.
    pendingHighQualityRoutes = overviewRoutes;
    QList<uint> ids = pendingHighQualityRoutes.values();
    // A QSet has no defined order; sorting makes the requests go out by ascending id.
    std::sort(ids.begin(), ids.end());
    for (uint id : ids) {
        routes[id].resetResults();
        Q_EMIT distanceChanged(id);
        Q_EMIT runJavaScript(calcRouteScript(id, highQuality));
    }
    return true;
}

QString GoogleWebMapModel::errorDescription(const QString &code) const
{
    if (code == QLatin1String("NOT_FOUND"))
        return tr(
            "One of the locations specified in the request's origin, destination, or waypoints could not be "
            "geocoded.");
    if (code == QLatin1String("ZERO_RESULTS"))
        return tr("No route could be found between the origin and destination.");
    if (code == QLatin1String("INVALID_REQUEST") || code == QLatin1String("INVALID_ARGUMENT"))
        return tr("The provided DirectionsRequest was invalid. The most common causes of this error code are "
                  "requests "
                  "that are missing either an origin or destination, or a transit request that includes "
                  "waypoints.");
    if (code == QLatin1String("MAX_WAYPOINTS_EXCEEDED"))
        return tr("Too many DirectionsWaypoints were provided in the DirectionsRequest. The maximum allowed "
                  "waypoints "
                  "is 8, plus the origin, and destination. Google Maps API for Work customers are allowed 23 "
                  "waypoints, plus the origin, and destination. Waypoints are not supported for transit "
                  "directions.");
    if (code == QLatin1String("OVER_QUERY_LIMIT") || code == QLatin1String("RESOURCE_EXHAUSTED"))
        return tr("Webpage has sent too many requests within the allowed time period.");
    if (code == QLatin1String("REQUEST_DENIED") || code == QLatin1String("PERMISSION_DENIED"))
        return tr(
            "Google Maps Platform denied the Routes API request. Enable both the Maps JavaScript API and "
            "Routes API in the API key's Google Cloud project, include the Routes API in the key's API "
            "restrictions, and verify that billing is active.");
    if (code == QLatin1String("UNKNOWN_ERROR") || code == QLatin1String("INTERNAL")
        || code == QLatin1String("UNAVAILABLE"))
        return tr(
            "Directions request could not be processed due to a server error. The request may succeed if you "
            "try again.");
    // An empty text means the code is unknown, which handleRouteError() relies on to show the code
    // by itself.
    return QString();
}

#include "moc_GoogleWebMapModel.cpp"
