/*
 * Loads the stored locked and editable routes and keeps the extra start and end points of a trip
 * in step with the first and last stop. loadWaypoints() fills the lists from prepareDispatchData,
 * spreads the stored tolls and joins the two routes. Later, location replies either add titles to
 * existing points or, through setLocationPointRoute(), replace the ends of the editable route.
 * Replies arrive asynchronously, so each handler compares the order id it captured with the
 * current one before touching the routes.
 */
#include "OrderDispatchListModel.h"

#include "DispatchLocations.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"

#include <QGeoAddress>
#include <QGeoCoordinate>

#include <memory>

namespace {

double orderDispatchListModelWaypointsCoordinatePart(const QVariant &value)
{
    return value.isNull() || !value.isValid() ? qQNaN() : value.toDouble();
}

QGeoAddress addressOf(const QVariantMap &m)
{
    QGeoAddress address;
    address.setStreet(m.value(QStringLiteral("address")).toString());
    address.setCity(m.value(QStringLiteral("city")).toString());
    address.setState(m.value(QStringLiteral("state")).toString());
    address.setPostalCode(m.value(QStringLiteral("zip")).toString());
    address.setCountry(m.value(QStringLiteral("country")).toString());
    return address;
}

// The coordinate gets no altitude, so it stays NaN, which is how refillRouteWaypoints() recognises
// a stop.
QGeoLocation locationOf(const QVariantMap &m)
{
    QGeoLocation location;
    location.setAddress(addressOf(m));
    location.setCoordinate(
        QGeoCoordinate(orderDispatchListModelWaypointsCoordinatePart(m.value(QStringLiteral("latitude"))),
            orderDispatchListModelWaypointsCoordinatePart(m.value(QStringLiteral("longitude")))));
    return location;
}

QString pointTitle(bool start, const QString &name)
{
    if (start)
        return name.isEmpty() ? OrderDispatchListModel::tr("Start Point")
                              : OrderDispatchListModel::tr("Start Point: %1").arg(name);
    return name.isEmpty() ? OrderDispatchListModel::tr("End Point")
                          : OrderDispatchListModel::tr("End Point: %1").arg(name);
}

bool near(const QGeoCoordinate &a, const QGeoCoordinate &b)
{
    return a.isValid() && b.isValid() && a.distanceTo(b) < 1.0;
}

} // namespace

// The order matters: tolls are spread over each route's own points before the locked end is copied
// into the editable route, as the copy would otherwise count as one more leg.
void OrderDispatchListModel::loadWaypoints()
{
    loadStoredRoute(Locked, QStringLiteral("lockedWaypoints"));
    loadStoredRoute(Editable, QStringLiteral("editableWaypoints"));
    applyStoredRouteTolls(QStringLiteral("locked"), Locked);
    applyStoredRouteTolls(QStringLiteral("editable"), Editable);
    // The editable route goes on from where the locked route ends.
    QList<DispatchWaypoint> &locked = waypoints[Locked];
    // loadStoredRoute() has already created both entries, so fetching the second reference inserts
    // nothing that could invalidate the first.
    QList<DispatchWaypoint> &editable = waypoints[Editable];
    if (!locked.isEmpty() && !editable.isEmpty()
        && locked.last().location.coordinate() != editable.first().location.coordinate())
        editable.prepend(locked.last());
    loadStopList();
}

// Appends the stored points to the route, merging neighbouring entries that stand for the same
// stop. Entries without a valid coordinate are skipped.
void OrderDispatchListModel::loadStoredRoute(DispatchRoute route, const QString &key)
{
    const QVariantList list = prepareDispatchData.value(key).toList();
    QList<DispatchWaypoint> &points = waypoints[route];
    for (const QVariant &item : list) {
        const QVariantMap m = item.toMap();
        QGeoCoordinate coordinate(
            orderDispatchListModelWaypointsCoordinatePart(m.value(QStringLiteral("latitude"))),
            orderDispatchListModelWaypointsCoordinatePart(m.value(QStringLiteral("longitude"))));
        if (!coordinate.isValid())
            continue;
        DispatchWaypoint point;
        point.waypoint = m.value(QStringLiteral("waypoint")).toBool();
        // Altitude serves as a marker here: 0 for a shaping point, NaN for a stop.
        if (!point.waypoint)
            coordinate.setAltitude(0);
        point.orderStopId = DB::ForeignKey(m.value(QStringLiteral("orderStopId")).toUInt());
        point.distance = m.value(QStringLiteral("distance")).toDouble();
        point.metadata = m.value(QStringLiteral("metadata")).toMap();
        // A toll in the metadata wins as soon as the key exists, even with the value 0; the
        // entry's own field is only the fallback.
        point.tollDistance = point.metadata.contains(QStringLiteral("tollDistance"))
            ? point.metadata.value(QStringLiteral("tollDistance")).toDouble()
            : m.value(QStringLiteral("tollDistance")).toDouble();
        point.tollCost = point.metadata.contains(QStringLiteral("tollCost"))
            ? point.metadata.value(QStringLiteral("tollCost")).toDouble()
            : m.value(QStringLiteral("tollCost")).toDouble();
        point.polyline = m.value(QStringLiteral("polyline")).toString();
        point.location.setAddress(addressOf(m));
        point.location.setCoordinate(coordinate);

        const QString name = m.value(QStringLiteral("name")).toString().trimmed();
        const QString type = m.value(QStringLiteral("locationPointType")).toString();
        QString title = name;
        if (type == QLatin1String("start"))
            title = pointTitle(true, name);
        else if (type == QLatin1String("end"))
            title = pointTitle(false, name);
        setLocationTitle(point.location, title);

        if (!points.isEmpty()) {
            DispatchWaypoint &last = points.last();
            // A missing id agrees with anything, but two different ids keep both points, so two
            // order stops at one address stay separate.
            const bool idsAgree = !last.orderStopId.isValid() || !point.orderStopId.isValid()
                || last.orderStopId.toString() == point.orderStopId.toString();
            if (point.waypoint && last.waypoint && idsAgree
                && last.location.coordinate().distanceTo(point.location.coordinate()) < 1.0) {
                // The earlier point survives and only its gaps are filled. If it has 12 miles and
                // no id, and the next entry has id 7 and 0 miles, the result is id 7 with 12
                // miles.
                if (!last.orderStopId.isValid())
                    last.orderStopId = point.orderStopId;
                if (last.distance <= 0 && point.distance > 0)
                    last.distance = point.distance;
                if (last.tollDistance <= 0 && point.tollDistance > 0)
                    last.tollDistance = point.tollDistance;
                if (last.tollCost <= 0 && point.tollCost > 0)
                    last.tollCost = point.tollCost;
                continue;
            }
        }
        points.append(point);
    }
}

// Spreads the stored route totals over the points. It does nothing if neither total is stored, or
// if any point carries milesPerState and so has tolls of its own.
void OrderDispatchListModel::applyStoredRouteTolls(const QString &prefix, DispatchRoute route)
{
    const QString distanceKey = prefix + QStringLiteral("TollDistance");
    const QString costKey = prefix + QStringLiteral("TollCost");
    if (!prepareDispatchData.contains(distanceKey) && !prepareDispatchData.contains(costKey))
        return;
    QList<DispatchWaypoint> &points = waypoints[route];
    for (const DispatchWaypoint &point : std::as_const(points))
        if (point.metadata.contains(QStringLiteral("milesPerState")))
            return;
    double tollDistance = 0;
    double tollCost = 0;
    // The sums stand in for a total that is not stored. With point toll distances of 4 and 6 and
    // only a cost of 20 given, 10 and 20 are distributed.
    for (const DispatchWaypoint &point : std::as_const(points)) {
        tollDistance += point.tollDistance;
        tollCost += point.tollCost;
    }
    if (prepareDispatchData.contains(distanceKey))
        tollDistance = prepareDispatchData.value(distanceKey).toDouble();
    if (prepareDispatchData.contains(costKey))
        tollCost = prepareDispatchData.value(costKey).toDouble();
    distributeRouteTolls(points, tollDistance, tollCost);
}

// Fetches the names of the start and end points and then calls done. With nothing to fetch, done
// runs at once, before this method returns; if the order changes while requests are running, it is
// not called.
void OrderDispatchListModel::loadLocationPointTitles(std::function<void()> done)
{
    if (stops.isEmpty()) {
        done();
        return;
    }
    struct Entry
    {
        DB::ForeignKey id;
        bool start;
    };
    QList<Entry> entries;
    const DispatchStop &first = stops.first();
    // A point equal to the stop's own location needs no title. With a single stop, both checks
    // look at the same row and can add a start and an end entry.
    if (first.locationPoint.isValid() && first.locationPoint.toString() != first.locationId.toString())
        entries.append({ first.locationPoint, true });
    const DispatchStop &last = stops.last();
    if (last.locationPoint.isValid() && last.locationPoint.toString() != last.locationId.toString())
        entries.append({ last.locationPoint, false });
    if (entries.isEmpty()) {
        done();
        return;
    }
    // Shared by the reply handlers, so the last one to finish can tell that it is the last.
    auto counter = std::make_shared<int>(int(entries.size()));
    const QString order = orderId.toString();
    for (const Entry &entry : std::as_const(entries)) {
        auto *request = new HttpRequest;
        request->setAutoDelete(true);
        const bool start = entry.start;
        connect(
            request, &HttpRequest::finished, this,
            [this, order, counter, done, start](const HttpResult &result) {
                if (result.isSuccess() && order == orderId.toString()) {
                    const QVariantMap row = result.parser ? result.parser->first() : QVariantMap();
                    QGeoLocation location = locationOf(row);
                    const QString title
                        = pointTitle(start, row.value(QStringLiteral("name")).toString().trimmed());
                    setLocationTitle(location, title);
                    for (auto it = waypoints.begin(); it != waypoints.end(); ++it) {
                        if (it.value().isEmpty())
                            continue;
                        // A start point can only open a route and an end point can only close it,
                        // so one candidate per route is enough.
                        DispatchWaypoint &point = start ? it.value().first() : it.value().last();
                        // Points tied to an order stop keep their own title, as do points a metre
                        // or more away.
                        if (point.waypoint && !point.orderStopId.isValid()
                            && near(point.location.coordinate(), location.coordinate())) {
                            point.location.setAddress(location.address());
                            setLocationTitle(point.location, title);
                        }
                    }
                }
                // The count drops on failed replies too; otherwise one failure would keep done
                // from running.
                if (--*counter == 0 && order == orderId.toString())
                    done();
            },
            Qt::QueuedConnection);
        request->get(HttpPath::format(u"locations/%1", entry.id.toUInt()));
    }
}

// Brings the route's end in line with a changed location point. Rows between the first and last
// have no effect; a single row sets both ends.
void OrderDispatchListModel::updateLocationPoint(int row)
{
    if (stops.isEmpty() || row < 0 || row >= stops.size())
        return;
    const bool isFirst = row == 0;
    const bool isLast = row == stops.size() - 1;
    if (!isFirst && !isLast)
        return;
    const DB::ForeignKey id = stops.at(row).locationPoint;
    // An empty location makes setLocationPointRoute() cut the extra point without adding a new
    // one.
    auto removePoints = [this, isFirst, isLast] {
        if (isFirst)
            setLocationPointRoute(true, QGeoLocation());
        if (isLast)
            setLocationPointRoute(false, QGeoLocation());
        calcRoutes();
    };
    // The trip starts or ends at the stop itself, so no extra point is needed.
    if (!id.isValid() || id.toString() == stops.at(row).locationId.toString()) {
        removePoints();
        return;
    }
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    const QString order = orderId.toString();
    connect(
        request, &HttpRequest::finished, this,
        [this, row, order, id, isFirst, isLast, removePoints](const HttpResult &result) {
            if (order != orderId.toString() || row >= stops.size()
                || stops.at(row).locationPoint.toString() != id.toString())
                return; // a newer change is under way
            if (!result.isSuccess()) {
                // After a failed lookup, the point from the earlier choice must not stay on the
                // route.
                removePoints();
                return;
            }
            const QVariantMap reply = result.parser ? result.parser->first() : QVariantMap();
            const QGeoLocation location = locationOf(reply);
            const QString name = reply.value(QStringLiteral("name")).toString().trimmed();
            if (isFirst) {
                QGeoLocation start = location;
                setLocationTitle(start, pointTitle(true, name));
                setLocationPointRoute(true, start);
            }
            if (isLast) {
                QGeoLocation end = location;
                setLocationTitle(end, pointTitle(false, name));
                setLocationPointRoute(false, end);
            }
            calcRoutes();
        },
        Qt::QueuedConnection);
    request->get(HttpPath::format(u"locations/%1", id.toUInt()));
}

// Replaces whatever lies before the first stop, or after the last stop, in the editable route. For
// S, A, B with first stop A, S is removed and the new point goes before A. An empty location only
// removes.
void OrderDispatchListModel::setLocationPointRoute(bool first, const QGeoLocation &location)
{
    if (stops.isEmpty())
        return;
    QList<DispatchWaypoint> &points = waypoints[Editable];
    const DispatchStop &reference = first ? stops.first() : stops.last();
    int found = -1;
    for (int i = 0; i < points.size(); ++i) {
        const DispatchWaypoint &p = points.at(i);
        if (!p.waypoint)
            continue;
        const bool match
            = (p.orderStopId.isValid() && p.orderStopId.toString() == reference.stopId.toString())
            || isSameLocation(p.location, reference.location);
        // For the start the first match counts, for the end the last one, so a place visited twice
        // does not cut off the part in between.
        if (match) {
            found = i;
            if (first)
                break;
        }
    }
    // Without the reference stop there is no place to cut, so the route and the remembered end
    // points stay unchanged.
    if (found < 0)
        return;
    DispatchWaypoint point;
    point.location = location;
    if (first) {
        points.erase(points.begin(), points.begin() + found);
        // The removed points led to this stop, so its old leg no longer applies.
        points.first().polyline.clear();
        points.first().distance = 0;
        // Stored before the check for empty, so that saveModel() does not compare against a
        // removed point.
        startLocationPoint = location;
        if (location.isEmpty())
            return;
        points.prepend(point);
    } else {
        // The stop itself stays; only what follows it is removed.
        points.erase(points.begin() + found + 1, points.end());
        endLocationPoint = location;
        if (location.isEmpty())
            return;
        points.append(point);
    }
}
