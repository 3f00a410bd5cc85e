/*
 * Turns the locked and editable waypoint lists into map routes, mileage totals and the route
 * payload for the server. calcRoutes() sends the lists out as signals. Once the map has computed a
 * result, calculateDistances() pulls it back through combinedRouteWaypoints(), which refreshes the
 * editable list and joins it to the locked one. The joined list is split at the first and last
 * loaded stop into empty, loaded and empty movements. Throughout, the distance, polyline and tolls
 * stored on a point belong to the leg that arrives at it, so a route's first point has no leg.
 */
#include "OrderDispatchListModel.h"

#include "DispatchLocations.h"
#include "models/maps/WebMapModel.h"

#include <QGeoAddress>
#include <QGeoCoordinate>
#include <QTimer>

#include <cmath>

namespace {

// Two points count as one place when they lie less than a metre apart; an invalid coordinate
// matches nothing.
bool nearPoints(const DispatchWaypoint &a, const DispatchWaypoint &b)
{
    const QGeoCoordinate ca = a.location.coordinate();
    const QGeoCoordinate cb = b.location.coordinate();
    return ca.isValid() && cb.isValid() && ca.distanceTo(cb) < 1.0;
}

// The point's own distance and polyline replace entries of the same name in its metadata.
QVariantMap legOf(const DispatchWaypoint &point)
{
    QVariantMap leg = point.metadata;
    leg.insert(QStringLiteral("distance"), point.distance);
    leg.insert(QStringLiteral("polyline"), point.polyline);
    return leg;
}

} // namespace

void OrderDispatchListModel::calcRoutes()
{
    Q_EMIT startRoutesChanging();
    addRoute(Locked);
    addRoute(Editable);
    Q_EMIT routesChanged();
}

// A route needs two points to have a leg, so a shorter or absent one is not announced. The
// four-argument addRoute emitted at the end is the signal, not a recursive call.
void OrderDispatchListModel::addRoute(DispatchRoute route)
{
    const auto it = waypoints.constFind(route);
    if (it == waypoints.constEnd())
        return;
    const QList<DispatchWaypoint> points = it.value();
    if (points.size() < 2)
        return;
    QVariantList locations;
    QVariantList polylines;
    locations.reserve(points.size());
    polylines.reserve(points.size() - 1);
    for (int i = 0; i < points.size(); ++i) {
        locations.append(QVariant::fromValue(points.at(i).location));
        // Point i supplies the leg from i - 1 to i, so three locations come with two legs.
        if (i > 0)
            polylines.append(legOf(points.at(i)));
    }
    Q_EMIT addRoute(route, locations, polylines, route == Editable);
}

void OrderDispatchListModel::setWebMap(WebMapModel *map)
{
    if (map == webMap.data() && (map || !webMap))
        return;
    if (!map && !webMap)
        return;
    // Without this, the previous map would go on triggering distance updates and saves in this
    // model.
    if (webMap)
        disconnect(webMap, nullptr, this, nullptr);
    webMap = map;
    if (!map)
        return;
    connect(map, &WebMapModel::finished, this, &OrderDispatchListModel::calculateDistances);
    connect(map, &WebMapModel::savePreparationFinished, this, [this](bool success) {
        // saveModel() starts over from the top on the next event loop pass, after the map has
        // finished emitting its signal.
        if (success)
            QTimer::singleShot(0, this, &OrderDispatchListModel::saveModel);
        else // the map reported why; the page's save must still come to an end
            Q_EMIT saved(tr("Routes are not ready to be saved."));
    });
}

// Rebuilds a route from the map's result while keeping the identity of its stops. The new list
// replaces the old one only if computed and stored stops match one to one; otherwise the route
// stays untouched.
void OrderDispatchListModel::refillRouteWaypoints(DispatchRoute route)
{
    if (!webMap)
        return;
    const RouteRecord record = webMap->route(uint(route));
    const QList<QGeoLocation> &computed = record.locations;
    if (computed.isEmpty())
        return;
    QList<DispatchWaypoint> stored;
    for (const DispatchWaypoint &point : waypoints.value(route))
        if (point.waypoint)
            stored.append(point);
    qsizetype k = 0;
    QList<DispatchWaypoint> refilled;
    refilled.reserve(computed.size());
    for (qsizetype i = 0; i < computed.size(); ++i) {
        DispatchWaypoint w;
        // A NaN altitude marks a stop and a numeric one marks a shaping point, the same convention
        // loadStoredRoute() sets up. Stops are paired with stored stops purely by order.
        if (std::isnan(computed.at(i).coordinate().altitude())) {
            if (k == stored.size())
                return; // more stops computed than stored: keep the route as it is
            w = stored.at(k++);
            // The computed location would overwrite the stored address, so it is saved and put
            // back.
            const QGeoAddress address = w.location.address();
            w.location = computed.at(i);
            w.location.setAddress(address);
        } else {
            w.location = computed.at(i);
            w.waypoint = false;
        }
        // Leg i - 1 ends at point i. With three points and two polylines, point 0 gets none, point
        // 1 gets the first and point 2 the second. Lists that are too short yield an empty string
        // or 0.
        const bool hasLeg = i > 0;
        w.polyline = hasLeg && i - 1 < record.polylines.size() ? record.polylines.at(i - 1) : QString();
        w.distance
            = hasLeg && i - 1 < record.polylineDistances.size() ? record.polylineDistances.at(i - 1) : 0;
        if (route == Editable) {
            w.metadata = hasLeg && i - 1 < record.legs.size() ? record.legs.at(i - 1).toMap() : QVariantMap();
            w.tollDistance = w.metadata.value(QStringLiteral("tollDistance")).toDouble();
            w.tollCost = w.metadata.value(QStringLiteral("tollCost")).toDouble();
        }
        refilled.append(w);
    }
    if (k != stored.size())
        return;
    // Legs carrying milesPerState keep their own tolls. Without it on the first leg, the route's
    // totals are spread over the points instead, replacing the values just read.
    if (route == Editable
        && (record.legs.isEmpty() || !record.legs.first().toMap().contains(QStringLiteral("milesPerState"))))
        distributeRouteTolls(refilled, record.tollDistance, record.tollCost);
    waypoints[route] = refilled;
}

// Refreshes the editable route as a side effect, then returns a joined copy. Without a map the
// result is empty, which makes the callers stop early.
QList<DispatchWaypoint> OrderDispatchListModel::combinedRouteWaypoints()
{
    if (!webMap)
        return {};
    refillRouteWaypoints(Editable);
    QList<DispatchWaypoint> result = waypoints.value(Locked);
    const QList<DispatchWaypoint> editable = waypoints.value(Editable);
    for (int i = 0; i < editable.size(); ++i) {
        const DispatchWaypoint &point = editable.at(i);
        // Locked A, B and editable B, C become A, B, C. The shared point keeps the locked leg that
        // leads to it and takes over the stop id only if it has none.
        if (i == 0 && !result.isEmpty() && nearPoints(result.last(), point)) {
            DispatchWaypoint &seam = result.last();
            if (!seam.orderStopId.isValid())
                seam.orderStopId = point.orderStopId;
            seam.waypoint = seam.waypoint || point.waypoint;
            continue;
        }
        result.append(point);
    }
    return result;
}

// Returns the first matching point at or after from, or the final one if last is set, and -1 if
// there is none. An id match wins over a match by place.
int OrderDispatchListModel::findStopPoint(
    const QList<DispatchWaypoint> &points, int row, int from, bool last) const
{
    const DispatchStop &stop = stops.at(row);
    int byId = -1;
    int byPlace = -1;
    for (int i = std::max(from, 0); i < points.size(); ++i) {
        const DispatchWaypoint &p = points.at(i);
        if (!p.waypoint)
            continue;
        // When both sides have an id, only the ids decide. Another stop at the same address is
        // therefore not mistaken for this one.
        if (p.orderStopId.isValid() && stop.stopId.isValid()) {
            if (p.orderStopId.toString() == stop.stopId.toString()) {
                byId = i;
                if (!last)
                    break;
            }
        } else if (isSameLocation(p.location, stop.location) && (last || byPlace < 0)) {
            byPlace = i;
        }
    }
    return byId >= 0 ? byId : byPlace;
}

// The range runs from the first occurrence of the first loaded stop to the last occurrence of the
// last one, searched from there on. Either index may be -1, so callers must check both.
std::pair<int, int> OrderDispatchListModel::loadedMovementBoundaryIndexes(
    const QList<DispatchWaypoint> &points) const
{
    if (stops.isEmpty())
        return { -1, -1 };
    const auto [first, last] = loadedMovementStopIndexes();
    const int a = findStopPoint(points, first, 0, false);
    const int b = findStopPoint(points, last, std::max(a, 0), true);
    return { a, b };
}

void OrderDispatchListModel::calculateDistances()
{
    const QList<DispatchWaypoint> points = combinedRouteWaypoints();
    const auto [a, b] = loadedMovementBoundaryIndexes(points);
    if (a < 0 || b < a)
        return;
    double emptyFirst = 0, loaded = 0, emptyLast = 0, sinceStop = 0;
    bool anyLeg = false;
    QHash<uint, double> toStop;
    for (int i = 1; i < points.size(); ++i) {
        const double d = points.at(i).distance;
        if (d > 0)
            anyLeg = true;
        // With leg distances 0, 10, 50, 30 and a = 1, b = 2, this gives 10 empty, 50 loaded and 30
        // empty.
        if (i <= a)
            emptyFirst += d;
        else if (i <= b)
            loaded += d;
        else
            emptyLast += d;
        // Legs through shaping points add up until the next stop. The sum restarts at every stop,
        // even one without an id.
        sinceStop += d;
        if (points.at(i).waypoint) {
            if (points.at(i).orderStopId.isValid())
                toStop[points.at(i).orderStopId.toUInt()] += sinceStop;
            sinceStop = 0;
        }
    }
    // A route with no positive leg has not been measured yet, so the earlier totals stay.
    if (!anyLeg)
        return;
    setEmptyFirstDistance(emptyFirst);
    setLoadedDistance(loaded);
    setEmptyLastDistance(emptyLast);
    for (int j = 0; j < stops.size(); ++j) {
        // Miles are collected per arrival, so row j reads the sum of stop j + 1, and the last row
        // gets 0.
        const double miles = j + 1 < stops.size() ? toStop.value(stops.at(j + 1).stopId.toUInt(), 0) : 0;
        DispatchStop &s = stops[j];
        s.milesToNextStop = miles;
        Q_EMIT dataChanged(index(j), index(j), { MilesToNextStopRole });
    }
}

// Builds one movement per phase from the joined route. An empty result means the route or its
// loaded range could not be determined, which saveModel() reports as an error in planning mode.
QVariantList OrderDispatchListModel::getDispatchRoutes()
{
    const QList<DispatchWaypoint> points = combinedRouteWaypoints();
    const int n = int(points.size());
    if (n < 2)
        return {};
    const auto [a, b] = loadedMovementBoundaryIndexes(points);
    if (a < 0 || b < a)
        return {};
    QVariantList routes;
    const std::pair<MovementPhase, std::pair<int, int>> phases[]
        = { { EmptyFirst, { 0, a } }, { Loaded, { a, b } }, { EmptyLast, { b, n - 1 } } };
    for (const auto &[phase, range] : phases) {
        const auto [from, to] = range;
        // Neighbouring phases share their boundary point. With a = 0 the first stop opens the
        // route, so the leading empty phase has no legs and is left out.
        if (to <= from || to >= n)
            continue;
        double distance = 0, tollDistance = 0, tollCost = 0, sinceStop = 0;
        QVariantList coordinates, pointsDistance, legs;
        for (int i = from; i <= to; ++i) {
            const DispatchWaypoint &p = points.at(i);
            coordinates.append(QVariantMap { { QStringLiteral("lat"), p.location.coordinate().latitude() },
                { QStringLiteral("lng"), p.location.coordinate().longitude() },
                { QStringLiteral("waypoint"), p.waypoint } });
            // The leg into the phase's first point belongs to the phase before it; counting it
            // here would add those miles twice.
            if (i == from)
                continue;
            distance += p.distance;
            tollDistance += p.tollDistance;
            tollCost += p.tollCost;
            sinceStop += p.distance;
            if (p.waypoint) {
                // One entry per stop after the phase's start: the miles since the previous stop,
                // shaping points included.
                pointsDistance.append(sinceStop);
                sinceStop = 0;
            }
            legs.append(legOf(p));
        }
        QVariantMap movement { { QStringLiteral("routeId"), uint(phase) },
            { QStringLiteral("distance"), distance }, { QStringLiteral("tollDistance"), tollDistance },
            { QStringLiteral("tollCost"), tollCost }, { QStringLiteral("coordinates"), coordinates },
            { QStringLiteral("pointsDistance"), pointsDistance }, { QStringLiteral("legs"), legs } };
        if (!legs.isEmpty() && legs.last().toMap().contains(QStringLiteral("milesPerState")))
            movement.insert(QStringLiteral("calculatedBy"), QStringLiteral("trimble"));
        routes.append(movement);
    }
    return routes;
}

// Reduces the editable route to its stops and drops the old geometry, then announces the routes
// again. The locked points stay as they are.
void OrderDispatchListModel::clearWaypoints()
{
    QList<DispatchWaypoint> &points = waypoints[Editable];
    points.removeIf([](const DispatchWaypoint &p) { return !p.waypoint; });
    for (DispatchWaypoint &p : points) {
        p.polyline.clear();
        p.distance = 0;
    }
    calcRoutes();
}

// Splits route totals over the legs in proportion to their miles. For legs of 30 and 70 miles and
// a cost of 10, the points get 0, 3 and 7.
void OrderDispatchListModel::distributeRouteTolls(
    QList<DispatchWaypoint> &points, double tollDistance, double tollCost)
{
    if (points.isEmpty())
        return;
    // Unknown or negative miles count as 0, so they cannot spoil the shares.
    auto legMiles
        = [](const DispatchWaypoint &p) { return std::isnan(p.distance) ? 0.0 : std::max(p.distance, 0.0); };
    double total = 0;
    for (int i = 1; i < points.size(); ++i)
        total += legMiles(points.at(i));
    points.first().tollDistance = 0;
    points.first().tollCost = 0;
    double givenDistance = 0, givenCost = 0;
    for (int i = 1; i < points.size(); ++i) {
        DispatchWaypoint &p = points[i];
        // The last leg takes the remainder, so the parts add up to the total despite rounding. If
        // no leg has miles, it receives everything.
        if (i == points.size() - 1) {
            p.tollDistance = tollDistance - givenDistance;
            p.tollCost = tollCost - givenCost;
            break;
        }
        const double share = total > 0 ? legMiles(p) / total : 0;
        p.tollDistance = tollDistance * share;
        p.tollCost = tollCost * share;
        givenDistance += p.tollDistance;
        givenCost += p.tollCost;
    }
}

// Notifies only on a real change. Both empty distances share one signal, so its listeners must
// read both values.
void OrderDispatchListModel::setEmptyFirstDistance(double distance)
{
    if (distance == emptyFirstDistance)
        return;
    emptyFirstDistance = distance;
    Q_EMIT emptyDistanceChanged();
}

void OrderDispatchListModel::setLoadedDistance(double distance)
{
    if (distance == loadedDistance)
        return;
    loadedDistance = distance;
    Q_EMIT loadedDistanceChanged();
}

void OrderDispatchListModel::setEmptyLastDistance(double distance)
{
    if (distance == emptyLastDistance)
        return;
    emptyLastDistance = distance;
    Q_EMIT emptyDistanceChanged();
}
