/*
 * Loads one movement through a chain of three requests and turns the replies into list rows and
 * two routes, one locked and one editable. load() reads the movement, then its stored points, then
 * its address list, whose handler resets the model and signals loaded and locationsChanged. Each
 * handler uses state the one before it left behind: the order id, the movement's totals and the
 * waypoint lists. Only a failed movement request ends the chain; failed points or addresses count
 * as empty. Rows and pointsDistance are filled side by side, one leg distance per row, and the
 * route getters serve the map from the stored lists.
 */
#include "MovementLocationsListModel.h"

#include "models/maps/GeoAddressFormat.h"
#include "models/orders/OrderModel.h"
#include "models/users/UserModel.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/rights/RightsChecker.h"

#include <QGeoAddress>
#include <QJsonObject>
#include <QMetaEnum>
#include <QUrlQuery>

#include <cmath>
#include <limits>

namespace {

// Two route points closer than this are one place.
constexpr double samePlaceMetres = 1.0;

double movementLocationsListModelDegrees(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::numeric_limits<double>::quiet_NaN();
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? number : std::numeric_limits<double>::quiet_NaN();
}

bool samePlace(const QGeoCoordinate &a, const QGeoCoordinate &b)
{
    // distanceTo() returns 0 for an invalid coordinate, so without the validity checks two unknown
    // points would count as one place.
    return a.isValid() && b.isValid() && a.distanceTo(b) < samePlaceMetres;
}

// The point where a route starts carries no leg.
MovementWaypoint withoutLeg(MovementWaypoint point)
{
    // Only the amounts are cleared. The hasToll flags stay, so setRouteMetrics() can still tell
    // that the reply carried tolls.
    point.distance = 0;
    point.tollDistance = 0;
    point.tollCost = 0;
    point.polyline.clear();
    return point;
}

// Puts the stop's name as a line of its own in front of the address text.
void titleLocation(QGeoLocation &location, const QString &title)
{
    QGeoAddress address = location.address();
    QString text = formatGeoAddress(address).trimmed();
    if (text.isEmpty())
        text = geoAddressText(address).trimmed();
    const QString name = title.trimmed();
    QString result = text;
    if (!name.isEmpty()) {
        // A text that already is the name, or starts with it as its own line, stays unchanged.
        // "Yard" and "1 Main St" give "Yard", newline, "1 Main St", and titling that result again
        // adds nothing.
        if (text.isEmpty())
            result = name;
        else if (text != name && !text.startsWith(name + QLatin1Char('\n')))
            result = name + QLatin1Char('\n') + text;
    }
    if (!result.isEmpty())
        address.setText(result);
    // address() returned a copy, so the changed address has to be set back.
    location.setAddress(address);
}

QList<MovementWaypoint> pointsOf(const QVariantList &list, const MovementLocationsListModel &model)
{
    QList<MovementWaypoint> points;
    for (const QVariant &value : list) {
        const MovementWaypoint point = model.waypointFromMap(value.toMap());
        // A point without a usable coordinate is left out together with its leg, so its distance
        // does not enter the sums.
        if (point.location.coordinate().isValid())
            points.append(point);
    }
    return points;
}

} // namespace

MovementLocationsListModel::MovementLocationsListModel(QObject *parent)
    : ListMenuItemsModel(parent)
{
    // Removed rows change the route's stops as well. A model reset does not emit rowsRemoved,
    // which is why handleAddressList() emits locationsChanged itself.
    connect(this, &QAbstractItemModel::rowsRemoved, this, &MovementLocationsListModel::locationsChanged);
}

void MovementLocationsListModel::load(const QString &orderId, const QString &movementId, bool refresh)
{
    m_movementId = movementId;
    QUrlQuery relations;
    // handleMovement() reads "order.status" and "truck.mpG", so both relations have to be
    // requested here.
    HttpRequest::bindRelations(relations,
        QJsonObject { { QStringLiteral("order"), true }, { QStringLiteral("truck"), true } }, true);
    QList<std::pair<QString, QString>> query;
    for (const auto &item : relations.queryItems(QUrl::FullyDecoded))
        query.append(item);
    const QString path = HttpPath::format(u"orders/%1/movements/%2", orderId, movementId);
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this, refresh](const HttpResult &result) {
        // The order matters: handleMovement() sets m_orderId, from which the path of the next
        // request is built.
        handleMovement(result);
        if (result.isSuccess())
            fillAddressList(refresh);
    });
    request->setUrlQueryItems(query);
    request->get(path);
}

// Sends a GET and passes the result to the given member function, on failure too, so each handler
// checks isSuccess() itself. With this model as the connection's context, a reply that arrives
// after its destruction is not delivered.
void MovementLocationsListModel::send(const QString &path, const QList<std::pair<QString, QString>> &query,
    void (MovementLocationsListModel::*handler)(const HttpResult &))
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this,
        [this, handler](const HttpResult &result) { (this->*handler)(result); });
    if (!query.isEmpty())
        request->setUrlQueryItems(query);
    request->get(path);
}

void MovementLocationsListModel::handleMovement(const HttpResult &result)
{
    if (!result.isSuccess()) {
        Q_EMIT loadFailed();
        return;
    }
    const QVariantMap row = result.parser ? result.parser->first() : QVariantMap();
    m_mpG = row.value(QStringLiteral("truck.mpG")).toDouble();
    m_carrierConnected = row.value(QStringLiteral("carrierId")).toUInt() != 0;
    m_lockedMovement = row.value(QStringLiteral("locked")).toBool();
    m_movementDistance = row.value(QStringLiteral("distance")).toDouble();
    m_movementTollDistance = row.value(QStringLiteral("tollDistance")).toDouble();
    m_movementTollCost = row.value(QStringLiteral("tollCost")).toDouble();
    const QByteArray status = row.value(QStringLiteral("order.status")).toString().toUtf8();
    // keyToValue() returns -1 for a name the enum does not know.
    const int statusValue = QMetaEnum::fromType<OrderModel::Status>().keyToValue(status.constData());
    const RightsChecker *rights = RightsChecker::getInstance();
    const bool administrator = rights && rights->getUserType() == UserModel::Administrator;
    // A completed order's route is closed to everyone but administrators, unless the movement has
    // practically no distance yet. In the open cases a movement with a generalOrderId still stays
    // read-only. For example, completed, not an administrator and distance 120 gives false; the
    // same with distance 0 and no generalOrderId gives true.
    if (statusValue != OrderModel::Completed || administrator || m_movementDistance < 0.001)
        m_routeEditable = row.value(QStringLiteral("generalOrderId")).toUInt() == 0;
    else
        m_routeEditable = false;
    m_orderId = row.value(QStringLiteral("orderId")).toString();
}

void MovementLocationsListModel::fillAddressList(bool refresh)
{
    // Set before the request goes out. From here on routeWaypoints() and routePolylines() decide
    // by this flag whether the editable route keeps its via points and polylines.
    m_keepStoredRoute = !refresh;
    send(HttpPath::format(u"orders/%1/movements/%2/waypoints", m_orderId, m_movementId), {},
        &MovementLocationsListModel::handleWaypoints);
}

MovementWaypoint MovementLocationsListModel::waypointFromMap(const QVariantMap &map) const
{
    MovementWaypoint point;
    point.id = map.value(QStringLiteral("id"));
    point.location.setCoordinate(
        QGeoCoordinate(movementLocationsListModelDegrees(map.value(QStringLiteral("latitude"))),
            movementLocationsListModelDegrees(map.value(QStringLiteral("longitude")))));
    point.polyline = map.value(QStringLiteral("polyline")).toString();
    point.distance = map.value(QStringLiteral("distance")).toDouble();
    point.tollDistance = map.value(QStringLiteral("tollDistance")).toDouble();
    point.tollCost = map.value(QStringLiteral("tollCost")).toDouble();
    point.waypoint = map.value(QStringLiteral("waypoint")).toBool();
    point.locked = map.value(QStringLiteral("locked")).toBool();
    // Whether the key was there is remembered apart from its value: a delivered toll of 0 is a
    // real 0, while a missing one may be replaced by the movement's total in setRouteMetrics().
    point.hasTollDistance = map.contains(QStringLiteral("tollDistance"));
    point.hasTollCost = map.contains(QStringLiteral("tollCost"));
    // The altitude carries the kind of point along with the coordinate: 0 for a via point, none
    // for a stop.
    if (!point.waypoint) {
        QGeoCoordinate c = point.location.coordinate();
        c.setAltitude(0);
        point.location.setCoordinate(c);
    }
    return point;
}

void MovementLocationsListModel::handleWaypoints(const HttpResult &result)
{
    // Cleared before the result is checked, so after a failed request no points of an earlier load
    // remain and handleAddressList() can build the route from the stops.
    lockedWaypoints.clear();
    editableWaypoints.clear();
    allWaypoints.clear();
    if (result.isSuccess() && result.parser) {
        const QVariantMap first = result.parser->first();
        const QString lockedKey = QStringLiteral("lockedWaypoints");
        const QString editableKey = QStringLiteral("editableWaypoints");
        // The reply comes in one of two shapes: a single object holding both routes as arrays, or
        // one row per point, which is split below.
        if (first.contains(lockedKey) || first.contains(editableKey)) {
            lockedWaypoints = pointsOf(first.value(lockedKey).toList(), *this);
            editableWaypoints = pointsOf(first.value(editableKey).toList(), *this);
        } else {
            QList<MovementWaypoint> points;
            bool anyLocked = false;
            for (QVariantMap row = first; !row.isEmpty(); row = result.parser->next()) {
                // One row with the key is enough to split by point. Without it in any row, the
                // whole route follows the movement's own locked state.
                anyLocked = anyLocked || row.contains(QStringLiteral("locked"));
                const MovementWaypoint point = waypointFromMap(row);
                if (point.location.coordinate().isValid())
                    points.append(point);
            }
            // A single point has no leg, so the loop below, which starts at the second point,
            // would lose it.
            if (anyLocked && points.size() == 1) {
                (points.first().locked ? lockedWaypoints : editableWaypoints).append(points.first());
            } else if (anyLocked) {
                // A leg belongs to the route its end point's flag names. With A, B locked, C
                // locked and D not locked, the locked route becomes A, B, C and the editable one
                // C, D.
                for (qsizetype i = 1; i < points.size(); ++i) {
                    QList<MovementWaypoint> &target
                        = points.at(i).locked ? lockedWaypoints : editableWaypoints;
                    // The first leg put into a route also needs its start, which is the point
                    // before it, whichever route that point is in.
                    if (target.isEmpty())
                        target.append(withoutLeg(points.at(i - 1)));
                    target.append(points.at(i));
                }
            } else {
                (m_lockedMovement ? lockedWaypoints : editableWaypoints) = points;
            }
        }
        // The editable route has to begin where the locked one ends. If it starts elsewhere, the
        // last locked point is put in front so that no gap opens between them.
        if (!lockedWaypoints.isEmpty() && !editableWaypoints.isEmpty()
            && !samePlace(lockedWaypoints.last().location.coordinate(),
                editableWaypoints.first().location.coordinate()))
            editableWaypoints.prepend(withoutLeg(lockedWaypoints.last()));
        // Both starts lose their leg before setRouteMetrics() adds up the distances; a leg leading
        // to a start would otherwise be counted in the route.
        if (!lockedWaypoints.isEmpty())
            lockedWaypoints.first() = withoutLeg(lockedWaypoints.first());
        if (!editableWaypoints.isEmpty())
            editableWaypoints.first() = withoutLeg(editableWaypoints.first());
        setRouteMetrics(first);
        allWaypoints = lockedWaypoints;
        for (qsizetype i = 0; i < editableWaypoints.size(); ++i) {
            // The shared point is taken once, from the locked route, which holds the leg that
            // leads to it. Locked A, B, C and editable C, D give A, B, C, D.
            if (i == 0 && !allWaypoints.isEmpty()
                && samePlace(allWaypoints.last().location.coordinate(),
                    editableWaypoints.first().location.coordinate()))
                continue;
            allWaypoints.append(editableWaypoints.at(i));
        }
    }
    // Saving needs at least one editable leg, that is two points.
    m_saveEnabled = m_routeEditable && editableWaypoints.size() >= 2;
    // Also runs after a failed request, since the stops can be shown without stored points.
    getAddressList();
}

// Works out the stored distance and tolls of both routes: first the sum of the legs, then any toll
// total the reply gives for a route, which replaces its sum. Has to run after both lists are
// final.
void MovementLocationsListModel::setRouteMetrics(const QVariantMap &metrics)
{
    struct Sums
    {
        double distance = 0, tollDistance = 0, tollCost = 0;
        bool hasTollDistance = false, hasTollCost = false;
    };
    const auto sumOf = [](const QList<MovementWaypoint> &points) {
        Sums sums;
        for (const MovementWaypoint &p : points) {
            sums.distance += p.distance;
            sums.tollDistance += p.tollDistance;
            sums.tollCost += p.tollCost;
            sums.hasTollDistance = sums.hasTollDistance || p.hasTollDistance;
            sums.hasTollCost = sums.hasTollCost || p.hasTollCost;
        }
        return sums;
    };
    const auto supplied = [&metrics](const char *key, double &value, bool &has) {
        const QString name = QLatin1String(key);
        if (metrics.contains(name)) {
            value = metrics.value(name).toDouble();
            has = true;
        }
    };
    Sums locked = sumOf(lockedWaypoints);
    Sums editable = sumOf(editableWaypoints);
    supplied("lockedTollDistance", locked.tollDistance, locked.hasTollDistance);
    supplied("lockedTollCost", locked.tollCost, locked.hasTollCost);
    supplied("editableTollDistance", editable.tollDistance, editable.hasTollDistance);
    supplied("editableTollCost", editable.tollCost, editable.hasTollCost);
    // The movement's own tolls fill in for missing ones only when a single route has legs, because
    // with two the total cannot be assigned to either. With only a locked route, no toll cost
    // delivered and a movement toll of 12.5, the locked toll cost becomes 12.5 and the editable
    // one stays 0.
    const bool lockedOnly = lockedWaypoints.size() >= 2 && editableWaypoints.size() < 2;
    const bool editableOnly = editableWaypoints.size() >= 2 && lockedWaypoints.size() < 2;
    Sums *only = lockedOnly ? &locked : editableOnly ? &editable : nullptr;
    if (only && !only->hasTollDistance)
        only->tollDistance = m_movementTollDistance;
    if (only && !only->hasTollCost)
        only->tollCost = m_movementTollCost;
    m_lockedDistance = locked.distance;
    m_lockedTollDistance = locked.tollDistance;
    m_lockedTollCost = locked.tollCost;
    m_editableStoredDistance = editable.distance;
    m_editableStoredTollDistance = editable.tollDistance;
    m_editableStoredTollCost = editable.tollCost;
}

void MovementLocationsListModel::getAddressList()
{
    send(HttpPath::format(u"orders/%1/movements/%2/address-list", m_orderId, m_movementId),
        { { QStringLiteral("onlyDispatched"), QStringLiteral("false") } },
        &MovementLocationsListModel::handleAddressList);
}

void MovementLocationsListModel::handleAddressList(const HttpResult &result)
{
    beginResetModel();
    items.clear();
    pointsDistance.clear();
    // Position in allWaypoints up to which points already have rows. It only moves forward, so the
    // addresses have to arrive in route order.
    qsizetype cursor = 0;
    QList<MovementWaypoint> stops;
    const auto append = [this](const Item &item, double distance) {
        items.append(item);
        pointsDistance.append(distance);
    };
    const QVariantMap none;
    const bool answered = result.isSuccess() && result.parser;
    for (QVariantMap entry = answered ? result.parser->first() : none; !entry.isEmpty();
         entry = result.parser->next()) {
        QGeoAddress address;
        address.setStreet(entry.value(QStringLiteral("address")).toString());
        address.setCity(entry.value(QStringLiteral("city")).toString());
        address.setState(entry.value(QStringLiteral("state")).toString());
        address.setPostalCode(entry.value(QStringLiteral("zip")).toString());
        address.setCountry(entry.value(QStringLiteral("country")).toString());
        QGeoLocation location;
        location.setAddress(address);
        location.setCoordinate(
            QGeoCoordinate(movementLocationsListModelDegrees(entry.value(QStringLiteral("latitude"))),
                movementLocationsListModelDegrees(entry.value(QStringLiteral("longitude")))));
        // Collected in case there are no stored points, when the stops themselves become the
        // route.
        if (location.coordinate().isValid()) {
            MovementWaypoint stop;
            stop.waypoint = true;
            stop.location = location;
            stops.append(stop);
        }
        const QString id = entry.value(QStringLiteral("locationId")).toString();
        const QString name = entry.value(QStringLiteral("name")).toString();
        double distance = 0;
        // Gives each via point before the next stored stop a row of its own, then uses that stop
        // for the current address. Points S1, v1, v2, S2 and two addresses give four rows in that
        // order, each with the leg that ends at it. When the points run out, the address still
        // gets its row, with distance 0.
        for (qsizetype i = cursor; i <= allWaypoints.size(); ++i) {
            if (i == allWaypoints.size()) {
                cursor = i;
                break;
            }
            const MovementWaypoint &point = allWaypoints.at(i);
            if (point.waypoint) {
                // The stored coordinate replaces the address's own, so that stopRowNear() can
                // later match the route's points to this row within a metre.
                if (point.location.coordinate().isValid())
                    location.setCoordinate(point.location.coordinate());
                distance = point.distance;
                cursor = i + 1;
                break;
            }
            append(locationItem(QString(), point.location, QString(), false), point.distance);
        }
        append(locationItem(id, location, name, true), distance);
    }
    // Without stored points the stops form the route, and the movement's whole distance goes to
    // the last leg, since only the total is known. Three stops and 300 give 0, 0, 300.
    if (allWaypoints.isEmpty() && stops.size() >= 2) {
        stops.last().distance = m_movementDistance;
        (m_lockedMovement ? lockedWaypoints : editableWaypoints) = stops;
        allWaypoints = stops;
        setRouteMetrics({});
        // Addresses without a coordinate have a row but no stop. Only with equal counts is the
        // last row certain to be the last stop.
        if (items.size() == stops.size())
            pointsDistance.last() = m_movementDistance;
        // handleWaypoints() worked this out while the editable route was still empty.
        m_saveEnabled = m_routeEditable && editableWaypoints.size() >= 2;
    }
    // The reset closes before the signals, so that their receivers read the finished rows.
    endResetModel();
    Q_EMIT loaded();
    Q_EMIT locationsChanged();
}

ListMenuItemsModel::Item MovementLocationsListModel::locationItem(
    const QString &id, const QGeoLocation &location, const QString &title, bool checked) const
{
    Item item;
    item.id = id;
    item.text = title;
    item.extraText = geoAddressText(location.address());
    item.value = QVariant::fromValue(location);
    // Checked marks a stop, unchecked a via point. stopRowNear(), setEditablePointsDistance() and
    // the MovementWaypointsListModel filter all depend on it.
    item.checked = checked;
    return item;
}

uint MovementLocationsListModel::lockedRouteId() const
{
    bool ok = false;
    const uint id = m_movementId.toUInt(&ok);
    // The top bit keeps the locked route's id apart from the plain movement id as long as that is
    // below 2^31: movement 5 gives 0x80000005. An id that is not a number gives 0x80000000.
    return (ok ? id : 0u) | 0x80000000u;
}

QVariant MovementLocationsListModel::editableStartWaypointId() const
{
    return editableWaypoints.isEmpty() ? QVariant() : editableWaypoints.first().id;
}

QList<MovementWaypoint> MovementLocationsListModel::routeWaypoints(bool locked) const
{
    if (locked)
        return lockedWaypoints;
    if (m_keepStoredRoute)
        return editableWaypoints;
    // After a load with refresh only the stops remain, the first of them as a start without a leg.
    QList<MovementWaypoint> stops;
    for (const MovementWaypoint &point : editableWaypoints)
        if (point.waypoint)
            stops.append(stops.isEmpty() ? withoutLeg(point) : point);
    return stops;
}

// Returns the first stop row from the given row on that lies at the coordinate, or -1. Via rows
// are skipped even when they lie there.
int MovementLocationsListModel::stopRowNear(const QGeoCoordinate &coordinate, int from) const
{
    if (!coordinate.isValid())
        return -1;
    for (int row = std::max(from, 0); row < items.size(); ++row) {
        const Item &item = items.at(row);
        if (item.checked && samePlace(item.value.value<QGeoLocation>().coordinate(), coordinate))
            return row;
    }
    return -1;
}

QVariantList MovementLocationsListModel::routeLocations(bool locked) const
{
    QVariantList list;
    for (const MovementWaypoint &point : routeWaypoints(locked)) {
        QGeoLocation location = point.location;
        if (point.waypoint) {
            const int row = stopRowNear(location.coordinate(), 0);
            if (row >= 0) {
                // Stored points carry only a coordinate, so address and name come from the
                // matching row. The coordinate stays that of the route.
                location.setAddress(items.at(row).value.value<QGeoLocation>().address());
                titleLocation(location, items.at(row).text);
            }
        }
        list.append(QVariant::fromValue(location));
    }
    return list;
}

QVariantList MovementLocationsListModel::routePolylines(bool locked) const
{
    QVariantList list;
    // After a refresh the stored polylines no longer belong to the reduced route, so none are
    // handed out.
    if (!locked && !m_keepStoredRoute)
        return list;
    const QList<MovementWaypoint> points = routeWaypoints(locked);
    // Starts at 1 because the first point has no leg: n points give n - 1 entries, each for the
    // leg ending at its point.
    for (qsizetype i = 1; i < points.size(); ++i)
        list.append(QVariantMap { { QStringLiteral("distance"), points.at(i).distance },
            { QStringLiteral("polyline"), points.at(i).polyline } });
    return list;
}

void MovementLocationsListModel::setEditablePointsDistance(const QList<double> &distances)
{
    if (distances.isEmpty() || editableWaypoints.size() < 2 || items.isEmpty())
        return;
    const int first = stopRowNear(editableWaypoints.first().location.coordinate(), 0);
    // The search starts after the first row, so a round trip that ends where it began does not
    // find its start again.
    const int last = stopRowNear(editableWaypoints.last().location.coordinate(), first + 1);
    if (first < 0 || last <= first)
        return;
    QList<int> stopRows;
    for (int row = first + 1; row <= last; ++row)
        if (items.at(row).checked)
            stopRows.append(row);
    // Distances that do not match the stops one to one, such as those of a route with another
    // number of stops, are ignored as a whole.
    if (stopRows.size() != distances.size())
        return;
    // The map's distances already include the via points, so the via rows go to 0 or they would be
    // counted twice. With rows S1, v1, S2, v2, S3 and distances 10 and 20, the rows after S1
    // become 0, 10, 0, 20; S1 keeps its value.
    for (int row = first + 1; row <= last; ++row)
        pointsDistance[row] = 0;
    for (qsizetype k = 0; k < stopRows.size(); ++k)
        pointsDistance[stopRows.at(k)] = distances.at(k);
    Q_EMIT dataChanged(index(first), index(last), { DistanceRole });
}

QVariant MovementLocationsListModel::data(const QModelIndex &index, int role) const
{
    if (role != DistanceRole)
        return ListMenuItemsModel::data(index, role);
    if (!index.isValid() || index.row() >= pointsDistance.size())
        return {};
    return pointsDistance.at(index.row());
}

QHash<int, QByteArray> MovementLocationsListModel::roleNames() const
{
    QHash<int, QByteArray> names = ListMenuItemsModel::roleNames();
    names.insert(DistanceRole, "distance");
    return names;
}

#include "moc_MovementLocationsListModel.cpp"
