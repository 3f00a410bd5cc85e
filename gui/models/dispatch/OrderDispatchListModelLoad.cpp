/*
 * Takes an order from its id to a filled stop list. The start step clears the old state inside a
 * model reset, the reply to one request fills the header fields, and the stop list is later built
 * from that same kept reply. The stop step also names the waypoints, so these must be in place
 * before it runs; titles, routes and the end of the reset follow in that order. Replies carry the
 * number of the load that asked for them and are dropped once a newer load has begun. A separate
 * request can refresh the truck's position on the first stop.
 */
#include "OrderDispatchListModel.h"

#include "DispatchLocations.h"
#include "models/eld/EldLogModel.h"
#include "models/orders/OrderStopModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"

#include <QGeoAddress>
#include <QGeoCoordinate>
#include <QJsonObject>

#include <cmath>

namespace {

// A missing value becomes NaN and not 0, because 0 is a real latitude and longitude. With NaN the
// coordinate is invalid, which the matching of route points to stops tests for.
double orderDispatchListModelLoadCoordinatePart(const QVariant &value)
{
    return value.isNull() || !value.isValid() ? qQNaN() : value.toDouble();
}

// A missing or non-numeric field is read as the number 0.
DB::ForeignKey orderDispatchListModelLoadKeyOf(const QVariantMap &map, const QString &name)
{
    return DB::ForeignKey(map.value(name).toUInt());
}

} // namespace

// Runs one step per call. Start goes straight on to the next step itself, while the order request
// returns at once and continues from its reply.
void OrderDispatchListModel::processLoad(LoadingStatus step)
{
    switch (step) {
    case Start:
        // Raised before anything is cleared, so replies still under way no longer match. If load 4
        // is waiting and a reload makes it 5, the reply that carries 4 is ignored.
        ++loadGeneration;
        // A load that is still under way gives its reset to this one.
        if (!resetOpen) {
            // Must come before the stops are cleared, so that views drop their rows before the
            // data behind them goes.
            beginResetModel();
            resetOpen = true;
        }
        orderStatus = OrderModel::Unassigned;
        powerOnly = false;
        hasGeneralOrder = false;
        errorText.clear();
        driver.clear();
        truck.clear();
        trailer.clear();
        truckTrailer = DB::ForeignKey();
        carrier.clear();
        qDeleteAll(findChildren<QAbstractListModel *>(Qt::FindDirectChildrenOnly));
        stops.clear();
        waypoints.clear();
        startLocationPoint = QGeoLocation();
        endLocationPoint = QGeoLocation();
        // The distances have signals of their own and are not covered by loaded, so a fall to zero
        // is announced here, and only when there was something to clear.
        if (emptyFirstDistance != 0) {
            emptyFirstDistance = 0;
            Q_EMIT emptyDistanceChanged();
        }
        if (loadedDistance != 0) {
            loadedDistance = 0;
            Q_EMIT loadedDistanceChanged();
        }
        if (emptyLastDistance != 0) {
            emptyLastDistance = 0;
            Q_EMIT emptyDistanceChanged();
        }
        // Without a valid order the load ends at once, leaving an empty list and no error text.
        processLoad(orderId.isValid() ? OrderInfo : Finished);
        break;
    case OrderInfo:
        loadOrderInfo();
        break;
    case Waypoints:
        loadWaypoints();
        break;
    case StopList:
        loadStopList();
        break;
    case Finished:
        finishLoad();
        break;
    }
}

void OrderDispatchListModel::finishLoad()
{
    // The flag falls before endResetModel, so a load started by a slot of that signal opens a
    // reset of its own. The reset ends before loaded is sent, so receivers of that signal can read
    // the rows.
    if (resetOpen) {
        resetOpen = false;
        endResetModel();
    }
    Q_EMIT loaded(errorText);
}

void OrderDispatchListModel::loadOrderInfo()
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    request->setUrlQueryItems({});
    // Copied into the lambda by value, so it keeps the number of this load while the member moves
    // on.
    const quint64 generation = loadGeneration;
    // With the model as context object, the connection ends when the model is destroyed and the
    // lambda cannot run on a dead object.
    connect(request, &HttpRequest::finished, this, [this, generation](const HttpResult &result) {
        // A reply of an older load must not fill this one.
        if (generation == loadGeneration)
            handleOrderInfo(result);
    });
    request->get(HttpPath::format(u"orders/%1/prepare-dispatch", orderId.toString()));
}

void OrderDispatchListModel::handleOrderInfo(const HttpResult &result)
{
    // A reply without a parser leaves an empty map, which the failure branch below tests as well.
    prepareDispatchData = result.parser ? result.parser->first() : QVariantMap();
    // A failed load still has to pass through finishLoad, or the reset would stay open. The fixed
    // text is used only when the reply brought neither a message nor data.
    if (!result.isSuccess()) {
        errorText = result.errorText;
        if (errorText.isEmpty() && prepareDispatchData.isEmpty())
            errorText = tr("Not found!");
        finishLoad();
        return;
    }
    const QVariantMap &d = prepareDispatchData;
    powerOnly = d.value(QStringLiteral("powerOnly")).toBool();
    hasGeneralOrder = d.value(QStringLiteral("generalOrderId")).toUInt() != 0;
    driver = d.value(QStringLiteral("driver")).toString();
    driverId = orderDispatchListModelLoadKeyOf(d, QStringLiteral("driverId"));
    coDriverId = orderDispatchListModelLoadKeyOf(d, QStringLiteral("coDriverId"));
    truck = d.value(QStringLiteral("truck")).toString();
    // Must follow the reading of powerOnly, since setTrailer decides by it whether to store this
    // text or the power only label.
    setTrailer(d.value(QStringLiteral("trailer")).toString());
    truckTrailer = orderDispatchListModelLoadKeyOf(d, QStringLiteral("truckTrailer"));
    carrier = d.value(QStringLiteral("carrier")).toString();
    truckId = orderDispatchListModelLoadKeyOf(d, QStringLiteral("truckId"));
    carrierMode = d.value(QStringLiteral("carrierId")).toUInt() != 0;
    mpg = d.value(QStringLiteral("mpG")).toDouble();
    orderStatus = enumFromKey<OrderModel::Status>(d.value(QStringLiteral("status")).toString());
    loadWaypoints();
    eldLogModel->initEldLog(truckId.toUInt());
}

// Needs the kept order reply and the loaded waypoints, and appends to a list that the start step
// has emptied.
void OrderDispatchListModel::loadStopList()
{
    const QVariantList list = prepareDispatchData.value(QStringLiteral("stops")).toList();
    // The setting is a limitation, so it is turned round here: its default of 0 means a trailer
    // may be dropped at any stop.
    const bool dropAnywhere = !ConfigurationManager::getInstance()
                                   ->getValue(ConfigurationManager::TrailerDropLimitation, 0)
                                   .toBool();
    stops.reserve(list.size());
    for (const QVariant &item : list) {
        const QVariantMap m = item.toMap();
        DispatchStop s;
        QGeoAddress address;
        address.setStreet(m.value(QStringLiteral("address")).toString());
        address.setCity(m.value(QStringLiteral("city")).toString());
        address.setState(m.value(QStringLiteral("state")).toString());
        address.setPostalCode(m.value(QStringLiteral("zip")).toString());
        address.setCountry(m.value(QStringLiteral("country")).toString());
        s.location.setAddress(address);
        s.location.setCoordinate(
            QGeoCoordinate(orderDispatchListModelLoadCoordinatePart(m.value(QStringLiteral("latitude"))),
                orderDispatchListModelLoadCoordinatePart(m.value(QStringLiteral("longitude")))));
        s.tenderStopId = orderDispatchListModelLoadKeyOf(m, QStringLiteral("tenderStopId"));
        const auto status = enumFromKey<OrderStopModel::Status>(m.value(QStringLiteral("status")).toString());
        s.stopId = orderDispatchListModelLoadKeyOf(m, QStringLiteral("stopId"));
        s.ltlOrderId = orderDispatchListModelLoadKeyOf(m, QStringLiteral("ltlOrderId"));
        s.type = int(enumFromKey<OrderStopModel::Type>(m.value(QStringLiteral("type")).toString()));
        // Both parts are put in by one call, so a percent sign with a digit in the stop's name is
        // not taken for a placeholder. The type name "Pickup" and the name "Yard" give "Pickup:
        // Yard".
        s.name = QStringLiteral("%1: %2").arg(OrderStopModel::getTypeName(OrderStopModel::Type(s.type)),
            m.value(QStringLiteral("name")).toString());
        s.plannedDateFrom = m.value(QStringLiteral("dateFrom")).toDateTime();
        s.plannedDateTo = m.value(QStringLiteral("dateTo")).toDateTime();
        s.actualDateFrom = m.value(QStringLiteral("realDateFrom")).toDateTime();
        s.actualDateTo = m.value(QStringLiteral("realDateTo")).toDateTime();
        s.locationPoint = orderDispatchListModelLoadKeyOf(m, QStringLiteral("locationPointId"));
        s.dropTrailerId = orderDispatchListModelLoadKeyOf(m, QStringLiteral("dropTrailerId"));
        s.pickupTrailerId = orderDispatchListModelLoadKeyOf(m, QStringLiteral("pickupTrailerId"));
        s.locationPointDate = m.value(QStringLiteral("locationPointDate")).toDateTime();
        s.locationId = orderDispatchListModelLoadKeyOf(m, QStringLiteral("locationId"));
        s.grossPay = m.value(QStringLiteral("grossPay")).toDouble();
        s.maxGrossPay = m.value(QStringLiteral("maxGrossPay")).toDouble();
        s.milesToNextStop = m.value(QStringLiteral("milesToNextStop")).toDouble();
        s.lateReason = m.value(QStringLiteral("lateReason")).toString();
        s.additionalDetails = m.value(QStringLiteral("additionalDetails")).toString();
        s.locked = m.value(QStringLiteral("locked")).toBool();
        s.inProgress = status == OrderStopModel::Status::InProgress;
        s.dispatched = status == OrderStopModel::Status::Dispatched;
        // A dispatched stop cannot be checked again, and the check cascade passes over it.
        s.checkable = !s.dispatched;
        s.ediUpdated = m.value(QStringLiteral("ediUpdated")).toBool();
        s.enableLocationUpdate = m.value(QStringLiteral("enableLocationUpdate")).toBool();
        // Sending starts switched on wherever the stop allows it; the user can turn it off through
        // the model.
        s.sendLocationUpdate = s.enableLocationUpdate;
        // A stop that is checked in starts with its end date mandatory, even before any check mark
        // is set.
        s.dateToMandatory = status == OrderStopModel::Status::CheckedIn;
        // Either the stop's own flag or the general setting is enough to enable drop and hook.
        s.dropAndHookTrailerEnabled = m.value(QStringLiteral("dropAndHook")).toBool() || dropAnywhere;
        stops.append(s);
    }

    // The route points of the stops take their addresses and titles.
    for (auto it = waypoints.begin(); it != waypoints.end(); ++it) {
        for (DispatchWaypoint &point : it.value()) {
            // Via points belong to no stop, so they keep their own address and title.
            if (!point.waypoint)
                continue;
            for (const DispatchStop &s : std::as_const(stops)) {
                // A point with a stop key is matched by that key alone. Others match by place,
                // within one metre: 0.4 m is a match, 3 m is not. Both coordinates must be valid
                // first, because distanceTo returns 0 for an invalid one and would match
                // everything.
                const bool match = point.orderStopId.isValid()
                    ? s.stopId == point.orderStopId
                    : point.location.coordinate().isValid() && s.location.coordinate().isValid()
                        && point.location.coordinate().distanceTo(s.location.coordinate()) < 1.0;
                if (match) {
                    point.location.setAddress(s.location.address());
                    setLocationTitle(point.location, s.name);
                    // The first match wins, so of two stops at the same place the earlier one
                    // names a point without a key.
                    break;
                }
            }
        }
    }

    // first() and last() need a list that is not empty.
    if (!stops.isEmpty()) {
        DispatchStop &first = stops.first();
        first.pointType = OrderStopModel::Type(first.type) == OrderStopModel::Type::SplitPickup
                && !first.ltlOrderId.isValid()
            ? SplitPickup
            : Stop;
        DispatchStop &last = stops.last();
        last.pointType
            = OrderStopModel::Type(last.type) == OrderStopModel::Type::SplitDrop && !last.ltlOrderId.isValid()
            ? SplitDrop
            : Stop;
        // Marks one stop, the first that is not yet dispatched: with two dispatched stops in front
        // it is the third. The fields are set directly, as the reset is still open and no row
        // signals are needed; autoChecked tells this mark from one the user made.
        if (autoCheckFirstStop) {
            for (DispatchStop &s : stops) {
                if (!s.dispatched && s.checkable) {
                    s.checked = true;
                    s.autoChecked = true;
                    break;
                }
            }
        }
        // The pay units hang on a split drop at the end of the route, with or without an LTL order
        // key, unlike the point type above. The stop is passed by reference, so it must already be
        // in the list.
        if (OrderStopModel::Type(last.type) == OrderStopModel::Type::SplitDrop)
            createPayUnitModel(last, prepareDispatchData.value(QStringLiteral("ltlPayUnits")).toList());
    }

    const quint64 generation = loadGeneration;
    // The routes are worked out once the titles are there, and the load ends after that, so loaded
    // comes when both are done.
    loadLocationPointTitles([this, generation] {
        // An outdated load leaves without finishing, because the reset now belongs to the newer
        // load, which will close it.
        if (generation != loadGeneration)
            return;
        calcRoutes();
        finishLoad();
    });
}

// Refreshes the first stop's location from the truck, but only while the order is unassigned or
// assigned; with any other status nothing is requested.
void OrderDispatchListModel::reloadTrucksInfo(bool reloadTrailer)
{
    if (orderStatus != OrderModel::Unassigned && orderStatus != OrderModel::Assigned)
        return;
    // Without a truck (a carrier or a planned order) there is no position to take.
    if (!truckId.isValid())
        return;
    QUrlQuery query;
    if (reloadTrailer)
        HttpRequest::bindRelations(query, QJsonObject { { QStringLiteral("trailer"), true } }, true);
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    // The query is unpacked into decoded pairs, the form in which the request takes its items.
    QList<std::pair<QString, QString>> items;
    for (const auto &item : query.queryItems(QUrl::FullyDecoded))
        items.append({ item.first, item.second });
    request->setUrlQueryItems(items);
    // The order id guards this reply instead of the load number, so it stays welcome after a
    // reload of the same order but not after a change to another one.
    const QString order = orderId.toString();
    connect(request, &HttpRequest::finished, this, [this, order, reloadTrailer](const HttpResult &result) {
        // A failed refresh is dropped without a message, leaving the present values. The list may
        // also be empty while a load is running, and then there is no first row to write to.
        if (!result.isSuccess() || order != orderId.toString() || stops.isEmpty())
            return;
        const QVariantMap row = result.parser ? result.parser->first() : QVariantMap();
        // Going through setData means a locked first stop keeps its point, and an accepted one is
        // announced and updated just like a user's edit.
        setData(index(0), row.value(QStringLiteral("locationId")).toUInt(), LocationPointRole);
        setData(index(0), row.value(QStringLiteral("locationDate")).toDateTime(), LocationPointDate);
        // The trailer was asked for only under this flag, so without it the text shown is left
        // alone.
        if (reloadTrailer)
            setTrailer(row.value(QStringLiteral("trailer.unitNumber")).toString());
    });
    request->get(HttpPath::format(u"trucks/%1", truckId.toString()));
}
