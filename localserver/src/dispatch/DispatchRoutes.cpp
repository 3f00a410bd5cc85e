#include "dispatch/DispatchRoutes.h"

#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "orders/OrderLegs.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "util/DateTimeText.h"

#include <httplib.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace localserver {
namespace {

std::int64_t keyOf(const nlohmann::json &record, const char *name)
{
    const auto it = record.find(name);
    if (it == record.end() || it->is_null())
        return 0;
    if (it->is_number_integer())
        return it->get<std::int64_t>();
    if (it->is_number())
        return std::int64_t(it->get<double>());
    if (it->is_string()) {
        const std::string &text = it->get_ref<const std::string &>();
        return !text.empty() && text.size() < 19 && text.find_first_not_of("0123456789") == std::string::npos
            ? std::stoll(text)
            : -1;
    }
    return -1;
}

std::string textOf(const nlohmann::json &record, const char *name)
{
    const auto it = record.find(name);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

double numberOf(const nlohmann::json &record, const char *name, double fallback = 0)
{
    const auto it = record.find(name);
    return it != record.end() && it->is_number() ? it->get<double>() : fallback;
}

bool flagOf(const nlohmann::json &record, const char *name, bool fallback = false)
{
    const auto it = record.find(name);
    return it != record.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

nlohmann::json valueOf(const nlohmann::json &record, const char *name)
{
    const auto it = record.find(name);
    return it == record.end() ? nlohmann::json() : *it;
}

nlohmann::json keyValue(std::int64_t id)
{
    return id > 0 ? nlohmann::json(id) : nlohmann::json();
}

// Two coordinates closer than about a metre are one place.
bool samePlace(double lat1, double lng1, double lat2, double lng2)
{
    return std::abs(lat1 - lat2) < 1e-5 && std::abs(lng1 - lng2) < 1e-5;
}

const char *const phases[] = { "Empty", "Loaded", "Empty" };

} // namespace

RecordRoutes::Extension DispatchRoutes::extension()
{
    return [this](const Session &, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const RecordKind &kind = *target.scope.kind;
        const auto &rest = target.rest;
        if (!kind.owned && kind.path == "orders" && rest.size() == 2 && rest[1] == "prepare-dispatch"
            && req.method == "GET") {
            const std::int64_t id = RecordRoutes::parseId(rest[0]);
            if (!id || !m_legs.order(target.scope.tenantId, id))
                throw HttpError::notFound("No orders record " + rest[0] + ".");
            prepare(target, id, res);
            return true;
        }
        if (!kind.owned || kind.path != "stops" || target.scope.ownerKind != "orders" || rest.size() != 1)
            return false;
        if (rest[0] == "dispatch" && req.method == "POST") {
            dispatch(target, req, res);
            return true;
        }
        if (rest[0] == "prepare-rollback" && req.method == "GET") {
            prepareRollback(target, res);
            return true;
        }
        return false;
    };
}

std::optional<nlohmann::json> DispatchRoutes::record(
    const std::string &tenantId, const char *kind, std::int64_t id)
{
    if (id <= 0)
        return std::nullopt;
    const RecordKind *found = m_legs.store().kinds().find(kind);
    if (!found)
        return std::nullopt;
    return m_legs.store().read({ found, tenantId, {}, 0 }, id, m_legs.context(tenantId));
}

nlohmann::json DispatchRoutes::stopObject(
    const std::string &tenantId, const nlohmann::json &stop, double maxGrossPay)
{
    const auto location = record(tenantId, "locations", keyOf(stop, "locationId"));
    const nlohmann::json place = location ? *location : nlohmann::json::object();
    nlohmann::json out = { { "stopId", keyOf(stop, "id") }, { "type", textOf(stop, "type") },
        { "status", textOf(stop, "status") }, { "name", textOf(place, "name") },
        { "address", textOf(place, "address") }, { "city", textOf(place, "city") },
        { "state", textOf(place, "state") }, { "zip", textOf(place, "zip") },
        { "country", textOf(place, "country") }, { "latitude", valueOf(place, "latitude") },
        { "longitude", valueOf(place, "longitude") }, { "locationId", keyValue(keyOf(stop, "locationId")) },
        { "tenderStopId", keyValue(keyOf(stop, "tenderStopId")) },
        { "ltlOrderId", keyValue(keyOf(stop, "ltlOrderId")) },
        { "dateFrom", valueOf(stop, "scheduledDateFrom") }, { "dateTo", valueOf(stop, "scheduledDateTo") },
        { "realDateFrom", valueOf(stop, "actualDateFrom") }, { "realDateTo", valueOf(stop, "actualDateTo") },
        { "locationPointId", keyValue(keyOf(stop, "locationPointId")) },
        { "locationPointDate", valueOf(stop, "locationPointDate") },
        { "dropTrailerId", keyValue(keyOf(stop, "dropTrailerId")) },
        { "pickupTrailerId", keyValue(keyOf(stop, "pickupTrailerId")) },
        { "grossPay", numberOf(stop, "dropPayUnit") }, { "maxGrossPay", maxGrossPay },
        { "milesToNextStop", numberOf(stop, "milesToNextStop") },
        { "lateReason", textOf(stop, "lateReason") },
        { "additionalDetails", textOf(stop, "additionalDetails") }, { "locked", flagOf(stop, "locked") },
        { "ediUpdated", flagOf(stop, "ediUpdated") },
        { "enableLocationUpdate", flagOf(stop, "enableLocationUpdate", true) },
        { "dropAndHook", flagOf(place, "dropAndHook") } };
    return out;
}

// The points of stored routes ({"coordinates", "legs", ...} as the client
// sends them) in the form the dispatch window reads: one object per point
// with the leg that ends at it, the stop it serves and its address.
nlohmann::json DispatchRoutes::storedPoints(const std::string &tenantId, const nlohmann::json &routes,
    const std::vector<nlohmann::json> &stops, std::int64_t startLocation, std::int64_t endLocation)
{
    std::vector<std::pair<nlohmann::json, nlohmann::json>> places; // stop, location
    for (const auto &stop : stops) {
        const auto location = record(tenantId, "locations", keyOf(stop, "locationId"));
        places.emplace_back(stop, location ? *location : nlohmann::json::object());
    }
    nlohmann::json points = nlohmann::json::array();
    if (!routes.is_array())
        return points;
    for (const auto &route : routes) {
        if (!route.is_object())
            continue;
        const nlohmann::json coordinates = route.value("coordinates", nlohmann::json::array());
        const nlohmann::json legs = route.value("legs", nlohmann::json::array());
        for (std::size_t i = 0; coordinates.is_array() && i < coordinates.size(); ++i) {
            const auto &c = coordinates[i];
            if (!c.is_object() || !c.value("lat", nlohmann::json()).is_number()
                || !c.value("lng", nlohmann::json()).is_number())
                continue;
            const double lat = c["lat"].get<double>();
            const double lng = c["lng"].get<double>();
            if (i == 0 && !points.empty()
                && samePlace(points.back()["latitude"].get<double>(),
                    points.back()["longitude"].get<double>(), lat, lng))
                continue; // the next movement starts where the last one ended
            nlohmann::json leg = i > 0 && legs.is_array() && i - 1 < legs.size() && legs[i - 1].is_object()
                ? legs[i - 1]
                : nlohmann::json::object();
            nlohmann::json point = { { "latitude", lat }, { "longitude", lng },
                { "waypoint", c.value("waypoint", true) }, { "distance", numberOf(leg, "distance") },
                { "polyline", textOf(leg, "polyline") }, { "tollDistance", numberOf(leg, "tollDistance") },
                { "tollCost", numberOf(leg, "tollCost") }, { "metadata", leg } };
            if (point["waypoint"].get<bool>()) {
                for (const auto &[stop, place] : places)
                    if (place.value("latitude", nlohmann::json()).is_number()
                        && place.value("longitude", nlohmann::json()).is_number()
                        && samePlace(
                            place["latitude"].get<double>(), place["longitude"].get<double>(), lat, lng)) {
                        point["orderStopId"] = keyOf(stop, "id");
                        for (const char *key : { "name", "address", "city", "state", "zip", "country" })
                            point[key] = textOf(place, key);
                        break;
                    }
            }
            points.push_back(std::move(point));
        }
    }
    // A first or last point that serves no stop is the truck's start or end point.
    auto markPoint = [&](nlohmann::json &point, const char *type, std::int64_t locationId) {
        if (!point["waypoint"].get<bool>() || point.contains("orderStopId"))
            return;
        point["locationPointType"] = type;
        if (const auto location = record(tenantId, "locations", locationId))
            for (const char *key : { "name", "address", "city", "state", "zip", "country" })
                point[key] = textOf(*location, key);
    };
    if (!points.empty()) {
        markPoint(points.front(), "start", startLocation);
        markPoint(points.back(), "end", endLocation);
    }
    return points;
}

void DispatchRoutes::prepare(const RecordTarget &target, std::int64_t orderId, httplib::Response &res)
{
    const std::string &tenantId = target.scope.tenantId;
    const nlohmann::json order = *m_legs.order(tenantId, orderId);
    const auto stops = m_legs.children(tenantId, "stops", orderId);
    const auto movements = m_legs.children(tenantId, "movements", orderId);
    const auto driver = record(tenantId, "drivers", keyOf(order, "driverId"));
    const auto truck = record(tenantId, "trucks", keyOf(order, "truckId"));
    const auto carrier = record(tenantId, "carriers", keyOf(order, "carrierId"));
    const auto orderTrailer = record(tenantId, "trailers", keyOf(order, "trailerId"));
    const std::int64_t truckTrailerId = truck ? keyOf(*truck, "trailerId") : 0;
    const auto truckTrailer = record(tenantId, "trailers", truckTrailerId);

    nlohmann::json answer = { { "id", orderId }, { "status", textOf(order, "status") },
        { "powerOnly", flagOf(order, "powerOnly") }, { "generalOrderId", keyOf(order, "generalOrderId") },
        { "driverId", keyOf(order, "driverId") }, { "coDriverId", keyOf(order, "coDriverId") },
        { "truckId", keyOf(order, "truckId") }, { "carrierId", keyOf(order, "carrierId") },
        { "truckTrailer", truckTrailerId },
        { "driver",
            driver ? textOf(*driver, "firstName") + (textOf(*driver, "lastName").empty() ? "" : " ")
                    + textOf(*driver, "lastName")
                   : std::string() },
        { "truck", truck ? textOf(*truck, "unitNumber") : std::string() },
        { "trailer",
            orderTrailer ? textOf(*orderTrailer, "unitNumber")
                         : (truckTrailer ? textOf(*truckTrailer, "unitNumber") : std::string()) },
        { "carrier", carrier ? textOf(*carrier, "name") : std::string() } };
    if (truck)
        answer["mpG"] = numberOf(*truck, "mpG", 5.5);

    const double maxGrossPay = numberOf(order, "payUnit", numberOf(order, "rate"));
    nlohmann::json stopList = nlohmann::json::array();
    const bool anyDispatched = std::any_of(stops.begin(), stops.end(),
        [](const nlohmann::json &s) { return textOf(s, "status") == "Dispatched"; });
    for (std::size_t i = 0; i < stops.size(); ++i) {
        nlohmann::json stop = stopObject(tenantId, stops[i], maxGrossPay);
        // Before its first dispatch the order starts where its start point
        // is, else where the truck stands.
        if (i == 0 && stop["locationPointId"].is_null() && !anyDispatched) {
            if (keyOf(order, "startPointLocationId") > 0) {
                stop["locationPointId"] = keyOf(order, "startPointLocationId");
                stop["locationPointDate"] = valueOf(order, "startPointDate");
            } else if (truck && keyOf(*truck, "locationId") > 0) {
                stop["locationPointId"] = keyOf(*truck, "locationId");
                stop["locationPointDate"] = valueOf(*truck, "locationDate");
            }
        }
        stopList.push_back(std::move(stop));
    }
    answer["stops"] = stopList;

    nlohmann::json payUnits = nlohmann::json::array();
    if (!stops.empty() && textOf(stops.back(), "type") == "SplitDrop") {
        ListRequest request;
        request.fields = { "id", "payUnit", "rate" };
        request.search = { { "generalOrderId", { { "$eq", orderId } } } };
        request.sort = { { "id", false } };
        for (const auto &ltl :
            queryRows(m_legs.store(), m_legs.orders(tenantId), request, m_legs.context(tenantId)))
            payUnits.push_back({ { "id", keyOf(ltl, "id") },
                { "maxPayUnit", numberOf(ltl, "payUnit", numberOf(ltl, "rate")) } });
    }
    answer["ltlPayUnits"] = payUnits;

    // The dispatched movements are drawn as they were stored; the rest of the
    // route comes from the planned miles, else from the stops still to go.
    nlohmann::json lockedRoutes = nlohmann::json::array();
    double lockedTollDistance = 0, lockedTollCost = 0;
    std::int64_t endLocation = 0;
    for (const auto &movement : movements) {
        if (!flagOf(movement, "locked"))
            continue;
        nlohmann::json waypoints = valueOf(movement, "waypoints");
        lockedRoutes.push_back(
            { { "coordinates", waypoints.is_array() ? waypoints : nlohmann::json::array() },
                { "legs",
                    valueOf(movement, "legs").is_array() ? valueOf(movement, "legs")
                                                         : nlohmann::json::array() } });
        lockedTollDistance += numberOf(movement, "tollDistance");
        lockedTollCost += numberOf(movement, "tollCost");
        if (keyOf(movement, "locationEndId") > 0)
            endLocation = keyOf(movement, "locationEndId");
    }
    const std::int64_t startLocation = keyOf(order, "startPointLocationId");
    answer["lockedWaypoints"] = storedPoints(tenantId, lockedRoutes, stops, startLocation, endLocation);
    answer["lockedTollDistance"] = lockedTollDistance;
    answer["lockedTollCost"] = lockedTollCost;

    const nlohmann::json planned = valueOf(order, "preplanningRoutes");
    double plannedTollDistance = 0, plannedTollCost = 0;
    nlohmann::json editable;
    if (planned.is_array() && !planned.empty()) {
        for (const auto &route : planned)
            if (route.is_object()) {
                plannedTollDistance += numberOf(route, "tollDistance");
                plannedTollCost += numberOf(route, "tollCost");
            }
        editable = storedPoints(tenantId, planned, stops, startLocation, endLocation);
    } else {
        editable = nlohmann::json::array();
        auto add = [&](std::int64_t locationId, std::int64_t stopId, const char *type) {
            const auto location = record(tenantId, "locations", locationId);
            if (!location || !valueOf(*location, "latitude").is_number()
                || !valueOf(*location, "longitude").is_number())
                return;
            nlohmann::json point = { { "latitude", (*location)["latitude"] },
                { "longitude", (*location)["longitude"] }, { "waypoint", true }, { "distance", 0 } };
            if (stopId)
                point["orderStopId"] = stopId;
            if (type)
                point["locationPointType"] = type;
            for (const char *key : { "name", "address", "city", "state", "zip", "country" })
                point[key] = textOf(*location, key);
            editable.push_back(std::move(point));
        };
        if (!anyDispatched && !stopList.empty() && keyOf(stopList[0], "locationPointId") > 0
            && keyOf(stopList[0], "locationPointId") != keyOf(stopList[0], "locationId"))
            add(keyOf(stopList[0], "locationPointId"), 0, "start");
        for (const auto &stop : stops)
            if (textOf(stop, "status") != "Dispatched")
                add(keyOf(stop, "locationId"), keyOf(stop, "id"), nullptr);
    }
    answer["editableWaypoints"] = editable;
    answer["editableTollDistance"] = plannedTollDistance;
    answer["editableTollCost"] = plannedTollCost;
    sendJson(res, 200, answer);
}

void DispatchRoutes::dispatch(const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const std::string &tenantId = target.scope.tenantId;
    const std::int64_t orderId = target.scope.ownerId;
    const auto order = m_legs.order(tenantId, orderId);
    if (!order)
        throw HttpError::notFound("No orders record " + std::to_string(orderId) + ".");
    const JsonBody body = JsonBody::parse(req);
    const nlohmann::json sent = body.json().value("stops", nlohmann::json());
    const nlohmann::json routes = body.json().value("routes", nlohmann::json::array());
    if (!sent.is_array() || sent.empty())
        throw HttpError::badRequest("\"stops\" must list the stops to dispatch.");
    if (!routes.is_array())
        throw HttpError::badRequest("\"routes\" must be an array.");

    const auto stops = m_legs.children(tenantId, "stops", orderId);
    std::map<std::int64_t, nlohmann::json> byId;
    for (const auto &stop : stops)
        byId[keyOf(stop, "id")] = stop;
    const ListContext context = m_legs.context(tenantId);
    std::vector<std::pair<std::int64_t, nlohmann::json>> writes;
    for (const auto &entry : sent) {
        if (!entry.is_object())
            throw HttpError::badRequest("Each of \"stops\" must be an object.");
        const std::int64_t id = keyOf(entry, "id");
        const auto found = byId.find(id);
        if (id <= 0 || found == byId.end())
            throw HttpError::badRequest(
                "Stop " + entry.value("id", nlohmann::json()).dump() + " is not a stop of this order.");
        if (textOf(found->second, "status") == "Dispatched")
            throw HttpError(409, "Stop " + std::to_string(id) + " is dispatched already.");
        const nlohmann::json from = valueOf(entry, "dateFrom");
        const nlohmann::json to = valueOf(entry, "dateTo");
        if (from.is_string() && to.is_string()) {
            const auto arrival = datetime::parseDateTime(from.get<std::string>(), 0);
            const auto departure = datetime::parseDateTime(to.get<std::string>(), 0);
            if (arrival && departure && *departure < *arrival)
                throw HttpError::badRequest(departureError);
        }
        nlohmann::json fields = { { "status", "Dispatched" }, { "dropPayUnit", numberOf(entry, "grossPay") },
            { "dropTrailer", flagOf(entry, "dropTrailer") },
            { "newTrailerId", keyValue(keyOf(entry, "newTrailerId")) },
            { "sendLocationUpdate", flagOf(entry, "sendLocationUpdate") } };
        if (from.is_string())
            fields["actualDateFrom"] = from;
        if (to.is_string())
            fields["actualDateTo"] = to;
        for (const char *key : { "lateReason", "additionalDetails" })
            if (entry.contains(key) && entry[key].is_string())
                fields[key] = entry[key];
        if (keyOf(entry, "locationStartId") > 0) {
            fields["locationPointId"] = keyOf(entry, "locationStartId");
            fields["locationPointDate"] = valueOf(entry, "startPointDate");
        } else if (keyOf(entry, "locationEndId") > 0) {
            fields["locationPointId"] = keyOf(entry, "locationEndId");
            fields["locationPointDate"] = valueOf(entry, "emptyMoveToDate");
        }
        writes.emplace_back(id, std::move(fields));
    }

    nlohmann::json answer = { { "stops", nlohmann::json::array() } };
    std::string ediError;
    m_legs.store().transaction([&] {
        const ListScope stopScope = m_legs.owned(tenantId, "stops", orderId);
        for (std::size_t i = 0; i < writes.size(); ++i) {
            m_legs.store().update(stopScope, writes[i].first, writes[i].second, context, &target.author);
            answer["stops"].push_back({ { "id", writes[i].first } });
            const nlohmann::json &stop = byId[writes[i].first];
            if (keyOf(stop, "tenderStopId") > 0 && keyOf(*order, "tenderId") <= 0 && ediError.empty())
                ediError = "The EDI status of stop " + std::to_string(writes[i].first)
                    + " could not be sent: the order has no tender.";
            for (const auto &ltl : sent[i].value("ltlStopSplitDropData", nlohmann::json::array()))
                if (ltl.is_object() && keyOf(ltl, "ltlOrderId") > 0
                    && m_legs.store().exists(m_legs.orders(tenantId), keyOf(ltl, "ltlOrderId")))
                    m_legs.store().update(m_legs.orders(tenantId), keyOf(ltl, "ltlOrderId"),
                        { { "payUnit", numberOf(ltl, "dropPayUnit") } }, context, &target.author);
        }
        // The routes become the order's movements, locked from now on. The
        // movements planned for the dispatched stops (not locked, as an
        // assignment plans them) give way to them.
        const ListScope movementScope = m_legs.owned(tenantId, "movements", orderId);
        for (const auto &planned : m_legs.children(tenantId, "movements", orderId)) {
            if (flagOf(planned, "locked"))
                continue;
            const std::int64_t endStop = keyOf(planned, "orderStopEndId");
            if (std::any_of(writes.begin(), writes.end(), [endStop](const auto &w) { return w.first == endStop; }))
                m_legs.store().remove(movementScope, keyOf(planned, "id"), &target.author);
        }
        std::int64_t priority = std::int64_t(m_legs.children(tenantId, "movements", orderId).size());
        std::int64_t firstLocation = 0, lastLocation = 0;
        for (const auto &entry : sent) {
            if (keyOf(entry, "locationStartId") > 0)
                firstLocation = keyOf(entry, "locationStartId");
            if (keyOf(entry, "locationEndId") > 0)
                lastLocation = keyOf(entry, "locationEndId");
        }
        for (const auto &route : routes) {
            if (!route.is_object())
                throw HttpError::badRequest("Each of \"routes\" must be an object.");
            const std::int64_t phase = keyOf(route, "routeId");
            if (phase < 0 || phase > 2)
                throw HttpError::badRequest("\"routeId\" must be 0, 1 or 2.");
            nlohmann::json movement = { { "status", phases[phase] }, { "locked", true },
                { "miles", numberOf(route, "distance") }, { "distance", numberOf(route, "distance") },
                { "tollDistance", numberOf(route, "tollDistance") },
                { "tollCost", numberOf(route, "tollCost") },
                { "waypoints", route.value("coordinates", nlohmann::json::array()) },
                { "pointsDistance", route.value("pointsDistance", nlohmann::json::array()) },
                { "legs", route.value("legs", nlohmann::json::array()) },
                { "calculatedBy", route.value("calculatedBy", nlohmann::json()) },
                { "truckId", keyValue(keyOf(*order, "truckId")) },
                { "trailerId", keyValue(keyOf(*order, "trailerId")) },
                { "driverId", keyValue(keyOf(*order, "driverId")) },
                { "coDriverId", keyValue(keyOf(*order, "coDriverId")) },
                { "carrierId", keyValue(keyOf(*order, "carrierId")) }, { "priority", priority++ } };
            if (phase == 0 && firstLocation)
                movement["locationId"] = firstLocation;
            if (phase == 2 && lastLocation)
                movement["locationEndId"] = lastLocation;
            m_legs.store().create(movementScope, movement, context, &target.author);
        }
        nlohmann::json orderFields = { { "status", "InProgress" }, { "preplanningRoutes", nullptr } };
        for (const auto &entry : sent)
            if (keyOf(entry, "locationStartId") > 0) {
                orderFields["startPointLocationId"] = keyOf(entry, "locationStartId");
                orderFields["startPointDate"] = valueOf(entry, "startPointDate");
            }
        m_legs.store().update(m_legs.orders(tenantId), orderId, orderFields, context, &target.author);
        // The order's miles are now its movements'.
        m_legs.stopsMoved(tenantId, orderId);
        m_legs.history(target, orderId, "Dispatch", std::to_string(writes.size()) + " stop(s) dispatched");
    });
    m_legs.legsChanged(tenantId, orderId);
    if (!ediError.empty())
        answer["error"] = { { "message", ediError } };
    sendJson(res, 200, answer);
}

void DispatchRoutes::prepareRollback(const RecordTarget &target, httplib::Response &res)
{
    const std::string &tenantId = target.scope.tenantId;
    const std::int64_t orderId = target.scope.ownerId;
    if (!m_legs.order(tenantId, orderId))
        throw HttpError::notFound("No orders record " + std::to_string(orderId) + ".");
    auto stops = m_legs.children(tenantId, "stops", orderId);
    std::reverse(stops.begin(), stops.end());
    nlohmann::json answer = nlohmann::json::array();
    for (const auto &stop : stops) {
        const std::string status = textOf(stop, "status");
        if (status == "Available")
            continue;
        const auto location = record(tenantId, "locations", keyOf(stop, "locationId"));
        nlohmann::json place = nlohmann::json::object();
        for (const char *key : { "name", "address", "city", "state", "zip", "country" })
            place[key] = location ? textOf(*location, key) : std::string();
        answer.push_back({ { "id", keyOf(stop, "id") }, { "type", textOf(stop, "type") },
            { "status", status }, { "realDateFrom", valueOf(stop, "actualDateFrom") },
            { "realDateTo", valueOf(stop, "actualDateTo") },
            { "ltlOrderId", keyValue(keyOf(stop, "ltlOrderId")) }, { "location", place } });
    }
    sendJson(res, 200, answer);
}

} // namespace localserver
