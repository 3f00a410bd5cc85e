#include "dispatch/DispatchRoutes.h"

#include "gate/Caller.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "orders/DispatchPlan.h"
#include "orders/MeasuredMiles.h"
#include "orders/MovementKindRules.h"
#include "orders/MovementPlaces.h"
#include "orders/OrderKindRules.h"
#include "orders/OrderLegs.h"
#include "orders/OrderMiles.h"
#include "orders/StopKindRules.h"
#include "records/KindRegistry.h"
#include "records/RecordId.h"
#include "records/RecordQuery.h"
#include "shapes/BodyReading.h"
#include "shapes/BodyShape.h"
#include "util/DateTimeText.h"

#include <httplib.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace localserver {
namespace {

std::int64_t dispatchKeyOf(const nlohmann::json &record, const char *name)
{
    const auto it = record.find(name);
    if (it == record.end() || it->is_null())
        return 0;
    if (it->is_string() && it->get_ref<const std::string &>().empty())
        return -1;
    return recordid::ofValueOr(*it, -1);
}

std::string dispatchTextOf(const nlohmann::json &record, const char *name)
{
    const auto it = record.find(name);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

double dispatchNumberOf(const nlohmann::json &record, const char *name, double fallback = 0)
{
    const auto it = record.find(name);
    return it != record.end() && it->is_number() ? it->get<double>() : fallback;
}

// A number of the body as the field it meets stores it: a number, or the
// text of one; a null is no number (null). Only a member the body holds is
// read: one left out says nothing of what is stored.
nlohmann::json dispatchSentNumberOf(const nlohmann::json &entry, const char *name)
{
    const auto it = entry.find(name);
    if (it == entry.end() || it->is_null())
        return nullptr;
    const std::optional<double> number = body::numberOf(*it, true);
    return number ? nlohmann::json(*number) : nlohmann::json();
}

bool dispatchFlagOf(const nlohmann::json &record, const char *name, bool fallback = false)
{
    const auto it = record.find(name);
    return it != record.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

nlohmann::json dispatchValueOf(const nlohmann::json &record, const char *name)
{
    const auto it = record.find(name);
    return it == record.end() ? nlohmann::json() : *it;
}

nlohmann::json dispatchKeyValue(std::int64_t id)
{
    return id > 0 ? nlohmann::json(id) : nlohmann::json();
}

// A stop as the dispatch window reads it: one the driver has been sent to
// or has checked in at keeps its status; any other waits for its dispatch,
// "InProgress", whose arrival and start point the dispatcher enters.
std::string dispatchStatusOf(const nlohmann::json &stop)
{
    const std::string status = dispatchTextOf(stop, "status");
    return status == "Dispatched" || status == "CheckedIn" ? status : std::string("InProgress");
}

// Whether the driver has been sent to the stop: a stop checked in at is
// still the dispatcher's to dispatch (with its times).
bool dispatchSentTo(const nlohmann::json &stop)
{
    return dispatchTextOf(stop, "status") == "Dispatched";
}

// The LTL order `ltlId` when it is one of the loads the order carries (on
// it as its general order, or on one of its stops): 404 for no order of the
// company, 400 for another order's.
std::int64_t dispatchLtlLoadOf(
    OrderLegs &legs, const std::string &tenantId, std::int64_t orderId, std::int64_t ltlId)
{
    const auto ltl = legs.order(tenantId, ltlId);
    if (!ltl)
        throw HttpError::notFound("No orders record " + std::to_string(ltlId) + ".");
    if (dispatchKeyOf(*ltl, "generalOrderId") == orderId)
        return ltlId;
    for (const auto &stop : legs.children(tenantId, "stops", orderId))
        if (dispatchKeyOf(stop, "ltlOrderId") == ltlId)
            return ltlId;
    throw HttpError::badRequest("Order " + std::to_string(ltlId) + " is no LTL load of this order.");
}

// "City, ST" of a location, as the movements list shows a place.
std::string dispatchPlaceTextOf(const std::optional<nlohmann::json> &location)
{
    if (!location)
        return {};
    const std::string city = dispatchTextOf(*location, "city"), state = dispatchTextOf(*location, "state");
    return city.empty() ? state : state.empty() ? city : city + ", " + state;
}

// Two coordinates closer than about a metre are one place.
bool samePlace(double lat1, double lng1, double lat2, double lng2)
{
    return std::abs(lat1 - lat2) < 1e-5 && std::abs(lng1 - lng2) < 1e-5;
}

const char *const phases[] = { "Empty", "Loaded", "Empty" };

// The movements of an order that the phases of a dispatched route (empty
// run, load, empty run) stand for: its one loaded movement and the empty
// runs just before and just after it. Several loaded movements are legs of
// their own (a split among trucks).
struct DispatchSlots
{
    std::int64_t id[3] = { 0, 0, 0 };
    std::int64_t firstLoaded = 0, lastLoaded = 0;
    bool legs = false;
};

DispatchSlots dispatchSlotsOf(const std::vector<nlohmann::json> &movements)
{
    DispatchSlots slots;
    std::vector<std::size_t> loaded;
    for (std::size_t i = 0; i < movements.size(); ++i)
        if (dispatchTextOf(movements[i], "status") == "Loaded")
            loaded.push_back(i);
    if (loaded.empty())
        return slots;
    slots.firstLoaded = dispatchKeyOf(movements[loaded.front()], "id");
    slots.lastLoaded = dispatchKeyOf(movements[loaded.back()], "id");
    slots.legs = loaded.size() > 1;
    if (!slots.legs)
        slots.id[1] = slots.firstLoaded;
    if (loaded.front() > 0 && dispatchTextOf(movements[loaded.front() - 1], "status") == "Empty")
        slots.id[0] = dispatchKeyOf(movements[loaded.front() - 1], "id");
    if (loaded.back() + 1 < movements.size()
        && dispatchTextOf(movements[loaded.back() + 1], "status") == "Empty")
        slots.id[2] = dispatchKeyOf(movements[loaded.back() + 1], "id");
    return slots;
}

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
    const auto location = record(tenantId, "locations", dispatchKeyOf(stop, "locationId"));
    const nlohmann::json place = location ? *location : nlohmann::json::object();
    nlohmann::json out = { { "stopId", dispatchKeyOf(stop, "id") }, { "type", dispatchTextOf(stop, "type") },
        { "status", dispatchStatusOf(stop) }, { "name", dispatchTextOf(place, "name") },
        { "address", dispatchTextOf(place, "address") }, { "city", dispatchTextOf(place, "city") },
        { "state", dispatchTextOf(place, "state") }, { "zip", dispatchTextOf(place, "zip") },
        { "country", dispatchTextOf(place, "country") }, { "latitude", dispatchValueOf(place, "latitude") },
        { "longitude", dispatchValueOf(place, "longitude") },
        { "locationId", dispatchKeyValue(dispatchKeyOf(stop, "locationId")) },
        { "tenderStopId", dispatchKeyValue(dispatchKeyOf(stop, "tenderStopId")) },
        { "ltlOrderId", dispatchKeyValue(dispatchKeyOf(stop, "ltlOrderId")) },
        { "dateFrom", dispatchValueOf(stop, "scheduledDateFrom") },
        { "dateTo", dispatchValueOf(stop, "scheduledDateTo") },
        { "realDateFrom", dispatchValueOf(stop, "actualDateFrom") },
        { "realDateTo", dispatchValueOf(stop, "actualDateTo") },
        { "locationPointId", dispatchKeyValue(dispatchKeyOf(stop, "locationPointId")) },
        { "locationPointDate", dispatchValueOf(stop, "locationPointDate") },
        { "dropTrailerId", dispatchKeyValue(dispatchKeyOf(stop, "dropTrailerId")) },
        { "pickupTrailerId", dispatchKeyValue(dispatchKeyOf(stop, "pickupTrailerId")) },
        { "grossPay", dispatchNumberOf(stop, "dropPayUnit") }, { "maxGrossPay", maxGrossPay },
        { "milesToNextStop", dispatchNumberOf(stop, "milesToNextStop") },
        { "lateReason", dispatchTextOf(stop, "lateReason") },
        { "additionalDetails", dispatchTextOf(stop, "additionalDetails") },
        { "locked", dispatchFlagOf(stop, "locked") }, { "ediUpdated", dispatchFlagOf(stop, "ediUpdated") },
        { "enableLocationUpdate", dispatchFlagOf(stop, "enableLocationUpdate", true) },
        { "dropAndHook", dispatchFlagOf(place, "dropAndHook") } };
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
        const auto location = record(tenantId, "locations", dispatchKeyOf(stop, "locationId"));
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
                { "waypoint", c.value("waypoint", nlohmann::json(true)) != false },
                { "distance", dispatchNumberOf(leg, "distance") },
                { "polyline", dispatchTextOf(leg, "polyline") },
                { "tollDistance", dispatchNumberOf(leg, "tollDistance") },
                { "tollCost", dispatchNumberOf(leg, "tollCost") }, { "metadata", leg } };
            if (point["waypoint"].get<bool>()) {
                for (const auto &[stop, place] : places)
                    if (place.value("latitude", nlohmann::json()).is_number()
                        && place.value("longitude", nlohmann::json()).is_number()
                        && samePlace(
                            place["latitude"].get<double>(), place["longitude"].get<double>(), lat, lng)) {
                        point["orderStopId"] = dispatchKeyOf(stop, "id");
                        for (const char *key : { "name", "address", "city", "state", "zip", "country" })
                            point[key] = dispatchTextOf(place, key);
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
                point[key] = dispatchTextOf(*location, key);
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
    const auto driver = record(tenantId, "drivers", dispatchKeyOf(order, "driverId"));
    const auto truck = record(tenantId, "trucks", dispatchKeyOf(order, "truckId"));
    const auto carrier = record(tenantId, "carriers", dispatchKeyOf(order, "carrierId"));
    const auto orderTrailer = record(tenantId, "trailers", dispatchKeyOf(order, "trailerId"));
    const std::int64_t truckTrailerId = truck ? dispatchKeyOf(*truck, "trailerId") : 0;
    const auto truckTrailer = record(tenantId, "trailers", truckTrailerId);

    nlohmann::json answer = { { "id", orderId }, { "status", dispatchTextOf(order, "status") },
        { "powerOnly", dispatchFlagOf(order, "powerOnly") },
        { "generalOrderId", dispatchKeyOf(order, "generalOrderId") },
        { "driverId", dispatchKeyOf(order, "driverId") },
        { "coDriverId", dispatchKeyOf(order, "coDriverId") }, { "truckId", dispatchKeyOf(order, "truckId") },
        { "carrierId", dispatchKeyOf(order, "carrierId") }, { "truckTrailer", truckTrailerId },
        { "driver",
            driver ? dispatchTextOf(*driver, "firstName")
                    + (dispatchTextOf(*driver, "lastName").empty() ? "" : " ")
                    + dispatchTextOf(*driver, "lastName")
                   : std::string() },
        { "truck", truck ? dispatchTextOf(*truck, "unitNumber") : std::string() },
        { "trailer",
            orderTrailer ? dispatchTextOf(*orderTrailer, "unitNumber")
                         : (truckTrailer ? dispatchTextOf(*truckTrailer, "unitNumber") : std::string()) },
        { "carrier", carrier ? dispatchTextOf(*carrier, "name") : std::string() } };
    if (truck)
        answer["mpG"] = dispatchNumberOf(*truck, "mpG", 5.5);

    const double maxGrossPay = dispatchNumberOf(order, "payUnit", dispatchNumberOf(order, "rate"));
    nlohmann::json stopList = nlohmann::json::array();
    const bool anyDispatched = std::any_of(stops.begin(), stops.end(),
        [](const nlohmann::json &s) { return dispatchTextOf(s, "status") == "Dispatched"; });
    for (std::size_t i = 0; i < stops.size(); ++i) {
        nlohmann::json stop = stopObject(tenantId, stops[i], maxGrossPay);
        // Before its first dispatch the order starts where its start point
        // is, else where the truck stands.
        if (i == 0 && stop["locationPointId"].is_null() && !anyDispatched) {
            if (dispatchKeyOf(order, "startPointLocationId") > 0) {
                stop["locationPointId"] = dispatchKeyOf(order, "startPointLocationId");
                stop["locationPointDate"] = dispatchValueOf(order, "startPointDate");
            } else if (truck && dispatchKeyOf(*truck, "locationId") > 0) {
                stop["locationPointId"] = dispatchKeyOf(*truck, "locationId");
                stop["locationPointDate"] = dispatchValueOf(*truck, "locationDate");
            }
        }
        stopList.push_back(std::move(stop));
    }
    answer["stops"] = stopList;

    nlohmann::json payUnits = nlohmann::json::array();
    if (!stops.empty() && dispatchTextOf(stops.back(), "type") == "SplitDrop") {
        ListRequest request;
        request.fields = { "id", "payUnit", "rate" };
        request.search = { { "generalOrderId", { { "$eq", orderId } } } };
        request.sort = { { "id", false } };
        for (const auto &ltl :
            queryRows(m_legs.store(), m_legs.orders(tenantId), request, m_legs.context(tenantId)))
            payUnits.push_back({ { "id", dispatchKeyOf(ltl, "id") },
                { "maxPayUnit", dispatchNumberOf(ltl, "payUnit", dispatchNumberOf(ltl, "rate")) } });
    }
    answer["ltlPayUnits"] = payUnits;

    // The dispatched movements are drawn as they were stored; the rest of the
    // route comes from the planned miles, else from the stops still to go.
    nlohmann::json lockedRoutes = nlohmann::json::array();
    double lockedTollDistance = 0, lockedTollCost = 0;
    std::int64_t endLocation = 0;
    for (const auto &movement : movements) {
        if (!dispatchFlagOf(movement, "locked"))
            continue;
        nlohmann::json waypoints = dispatchValueOf(movement, "waypoints");
        lockedRoutes.push_back(
            { { "coordinates", waypoints.is_array() ? waypoints : nlohmann::json::array() },
                { "legs",
                    dispatchValueOf(movement, "legs").is_array() ? dispatchValueOf(movement, "legs")
                                                                 : nlohmann::json::array() } });
        lockedTollDistance += dispatchNumberOf(movement, "tollDistance");
        lockedTollCost += dispatchNumberOf(movement, "tollCost");
        if (dispatchKeyOf(movement, "locationEndId") > 0)
            endLocation = dispatchKeyOf(movement, "locationEndId");
    }
    const std::int64_t startLocation = dispatchKeyOf(order, "startPointLocationId");
    nlohmann::json locked = storedPoints(tenantId, lockedRoutes, stops, startLocation, endLocation);
    // The locked route is what the driver has been sent over: it ends at the
    // last dispatched stop. A stop rolled back since is the editable route's
    // again, though its movement still runs on to it.
    std::vector<std::int64_t> sent;
    for (const auto &stop : stops)
        if (dispatchSentTo(stop))
            sent.push_back(dispatchKeyOf(stop, "id"));
    if (sent.size() < stops.size()) {
        const auto served = [&](const nlohmann::json &point) {
            return point.contains("orderStopId")
                && std::find(sent.begin(), sent.end(), dispatchKeyOf(point, "orderStopId")) != sent.end();
        };
        std::size_t keep = 0;
        for (std::size_t i = 0; i < locked.size(); ++i)
            if (served(locked[i]))
                keep = i + 1;
        if (keep < locked.size()) {
            locked.erase(locked.begin() + std::ptrdiff_t(keep), locked.end());
            // Its tolls are those of the legs it keeps.
            lockedTollDistance = lockedTollCost = 0;
            for (const auto &point : locked) {
                lockedTollDistance += dispatchNumberOf(point, "tollDistance");
                lockedTollCost += dispatchNumberOf(point, "tollCost");
            }
        }
    }
    // Dispatched stops that no locked movement holds (their route was never
    // stored) are laid on from the last one it holds, stop to stop, with the
    // map's road miles.
    std::size_t held = 0; // how many of the dispatched stops the locked route reaches
    for (std::size_t i = 0; i < sent.size(); ++i)
        if (std::any_of(locked.begin(), locked.end(), [&](const nlohmann::json &point) {
                return point.contains("orderStopId") && dispatchKeyOf(point, "orderStopId") == sent[i];
            }))
            held = i + 1;
    if (held < sent.size()) {
        nlohmann::json coordinates = nlohmann::json::array(), legs = nlohmann::json::array();
        std::int64_t previous = 0;
        for (std::size_t i = held ? held - 1 : 0; i < sent.size(); ++i) {
            const auto stop = std::find_if(stops.begin(), stops.end(),
                [&](const nlohmann::json &s) { return dispatchKeyOf(s, "id") == sent[i]; });
            const std::int64_t place = dispatchKeyOf(*stop, "locationId");
            const auto location = record(tenantId, "locations", place);
            if (!location || !dispatchValueOf(*location, "latitude").is_number()
                || !dispatchValueOf(*location, "longitude").is_number())
                continue;
            coordinates.push_back({ { "lat", (*location)["latitude"] }, { "lng", (*location)["longitude"] },
                { "waypoint", true } });
            legs.push_back({ { "distance",
                previous ? OrderMiles::roadMiles(
                    m_legs.store(), tenantId, { previous, place }, m_legs.context(tenantId))
                         : 0.0 } });
            previous = place;
        }
        // Each leg belongs to the point it ends at.
        if (!legs.empty())
            legs.erase(legs.begin());
        nlohmann::json laid = storedPoints(tenantId,
            nlohmann::json::array({ { { "coordinates", coordinates }, { "legs", legs } } }), stops, 0, 0);
        for (std::size_t i = 0; i < laid.size(); ++i)
            if (i > 0 || locked.empty()
                || !samePlace(locked.back()["latitude"].get<double>(),
                    locked.back()["longitude"].get<double>(), laid[i]["latitude"].get<double>(),
                    laid[i]["longitude"].get<double>()))
                locked.push_back(laid[i]);
    }
    answer["lockedWaypoints"] = locked;
    answer["lockedTollDistance"] = lockedTollDistance;
    answer["lockedTollCost"] = lockedTollCost;

    const nlohmann::json planned = dispatchValueOf(order, "preplanningRoutes");
    double plannedTollDistance = 0, plannedTollCost = 0;
    nlohmann::json editable;
    if (planned.is_array() && !planned.empty()) {
        for (const auto &route : planned)
            if (route.is_object()) {
                plannedTollDistance += dispatchNumberOf(route, "tollDistance");
                plannedTollCost += dispatchNumberOf(route, "tollCost");
            }
        editable = storedPoints(tenantId, planned, stops, startLocation, endLocation);
    } else {
        editable = nlohmann::json::array();
        auto add = [&](std::int64_t locationId, std::int64_t stopId, const char *type) {
            const auto location = record(tenantId, "locations", locationId);
            if (!location || !dispatchValueOf(*location, "latitude").is_number()
                || !dispatchValueOf(*location, "longitude").is_number())
                return;
            nlohmann::json point = { { "latitude", (*location)["latitude"] },
                { "longitude", (*location)["longitude"] }, { "waypoint", true }, { "distance", 0 } };
            if (stopId)
                point["orderStopId"] = stopId;
            if (type)
                point["locationPointType"] = type;
            for (const char *key : { "name", "address", "city", "state", "zip", "country" })
                point[key] = dispatchTextOf(*location, key);
            editable.push_back(std::move(point));
        };
        if (!anyDispatched && !stopList.empty() && dispatchKeyOf(stopList[0], "locationPointId") > 0
            && dispatchKeyOf(stopList[0], "locationPointId") != dispatchKeyOf(stopList[0], "locationId"))
            add(dispatchKeyOf(stopList[0], "locationPointId"), 0, "start");
        for (const auto &stop : stops)
            if (!dispatchSentTo(stop))
                add(dispatchKeyOf(stop, "locationId"), dispatchKeyOf(stop, "id"), nullptr);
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
    // The body is its declared shape (DispatchShapes.cpp): stops of the
    // company and routes of the three phases, each member in its field's
    // domain.
    const BodyReading body = BodyReading::of(req);
    // Each stop as read: the members of its shape the dispatch takes.
    std::vector<nlohmann::json> sent;
    for (const BodyReading &stop : body["stops"].items()) {
        nlohmann::json entry = stop.picked({ "id", "dateFrom", "dateTo", "grossPay", "dropTrailer",
            "newTrailerId", "sendLocationUpdate", "lateReason", "additionalDetails", "locationStartId",
            "startPointDate", "locationEndId", "emptyMoveToDate" });
        nlohmann::json drops = nlohmann::json::array();
        for (const BodyReading &drop : stop["ltlStopSplitDropData"].items())
            drops.push_back(drop.picked({ "ltlOrderId", "dropPayUnit" }));
        entry["ltlStopSplitDropData"] = std::move(drops);
        sent.push_back(std::move(entry));
    }
    const std::vector<BodyReading> routes = body["routes"].items();
    if (sent.empty())
        throw HttpError::badRequest("\"stops\" must list the stops to dispatch.");

    const auto stops = m_legs.children(tenantId, "stops", orderId);
    std::map<std::int64_t, nlohmann::json> byId;
    for (const auto &stop : stops)
        byId[dispatchKeyOf(stop, "id")] = stop;
    const ListContext context = m_legs.context(tenantId);
    std::vector<std::pair<std::int64_t, nlohmann::json>> writes;
    for (const auto &entry : sent) {
        const std::int64_t id = dispatchKeyOf(entry, "id");
        const auto found = byId.find(id);
        if (found == byId.end())
            throw HttpError::badRequest(
                "Stop " + entry.value("id", nlohmann::json()).dump() + " is not a stop of this order.");
        const nlohmann::json from = dispatchValueOf(entry, "dateFrom");
        const nlohmann::json to = dispatchValueOf(entry, "dateTo");
        // What the stop is sent: a member left out keeps what the stop holds
        // (its drop pay, its trailer), a null is the field's no value.
        nlohmann::json fields = { { "status", "Dispatched" } };
        if (entry.contains("grossPay"))
            fields["dropPayUnit"] = dispatchSentNumberOf(entry, "grossPay");
        for (const char *flag : { "dropTrailer", "sendLocationUpdate" })
            if (entry.contains(flag))
                fields[flag] = dispatchFlagOf(entry, flag);
        if (entry.contains("newTrailerId"))
            fields["newTrailerId"] = dispatchKeyValue(dispatchKeyOf(entry, "newTrailerId"));
        if (from.is_string())
            fields["actualDateFrom"] = from;
        if (to.is_string())
            fields["actualDateTo"] = to;
        for (const char *key : { "lateReason", "additionalDetails" })
            if (entry.contains(key) && entry[key].is_string())
                fields[key] = entry[key];
        if (dispatchKeyOf(entry, "locationStartId") > 0) {
            fields["locationPointId"] = dispatchKeyOf(entry, "locationStartId");
            fields["locationPointDate"] = dispatchValueOf(entry, "startPointDate");
        } else if (dispatchKeyOf(entry, "locationEndId") > 0) {
            fields["locationPointId"] = dispatchKeyOf(entry, "locationEndId");
            fields["locationPointDate"] = dispatchValueOf(entry, "emptyMoveToDate");
        }
        writes.emplace_back(id, std::move(fields));
    }

    nlohmann::json answer = { { "stops", nlohmann::json::array() } };
    std::string ediError;
    // The trip's first dispatch: what the order holds now is its plan.
    const bool firstDispatch = std::none_of(stops.begin(), stops.end(), StopKindRules::dispatched);
    m_legs.store().transaction([&] {
        const ListScope stopScope = m_legs.owned(tenantId, "stops", orderId);
        for (std::size_t i = 0; i < writes.size(); ++i) {
            // A stop's dispatch, its steps and locks those of the order's stops;
            // what it held before, its roll back gives back.
            DispatchPlan::keep(m_legs.store(), stopScope, byId[writes[i].first], writes[i].second, true);
            m_legs.store().update(stopScope, writes[i].first, writes[i].second, context,
                StopKindRules::dispatching(target.author));
            answer["stops"].push_back({ { "id", writes[i].first } });
            const nlohmann::json &stop = byId[writes[i].first];
            if (dispatchKeyOf(stop, "tenderStopId") > 0 && dispatchKeyOf(*order, "tenderId") <= 0
                && ediError.empty())
                ediError = "The EDI status of stop " + std::to_string(writes[i].first)
                    + " could not be sent: the order has no tender.";
            // The drop pay of an LTL load of this order is that order's gross
            // pay, written as its own form writes it.
            for (const auto &ltl : sent[i].value("ltlStopSplitDropData", nlohmann::json::array()))
                if (ltl.is_object() && dispatchKeyOf(ltl, "ltlOrderId") > 0 && ltl.contains("dropPayUnit"))
                    m_legs.store().update(m_legs.orders(tenantId),
                        dispatchLtlLoadOf(m_legs, tenantId, orderId, dispatchKeyOf(ltl, "ltlOrderId")),
                        { { "payUnit", dispatchSentNumberOf(ltl, "dropPayUnit") } }, context, &target.author);
        }
        // The routes become the order's movements, locked from now on. Each
        // phase of the route stands for a movement the order may have already
        // (planned by its assignment, or locked by an earlier dispatch of its
        // first stops): that movement takes the route, and only a phase the
        // order has no movement for adds one.
        const ListScope movementScope = m_legs.owned(tenantId, "movements", orderId);
        std::vector<nlohmann::json> existing = m_legs.children(tenantId, "movements", orderId);
        const DispatchSlots slots = dispatchSlotsOf(existing);
        // A movement of the plan keeps what it held before it took the
        // route, which a roll back of the dispatch gives back.
        std::set<std::int64_t> keptNow; // what this dispatch has kept already
        const auto keepPlan = [&](std::int64_t id, const nlohmann::json &changes) {
            const auto was = std::find_if(existing.begin(), existing.end(),
                [&](const nlohmann::json &m) { return dispatchKeyOf(m, "id") == id; });
            const bool fresh = firstDispatch && keptNow.insert(id).second;
            if (was != existing.end())
                DispatchPlan::keep(m_legs.store(), movementScope, *was, changes, fresh);
        };
        std::int64_t firstLocation = 0, lastLocation = 0;
        for (const auto &entry : sent) {
            if (dispatchKeyOf(entry, "locationStartId") > 0)
                firstLocation = dispatchKeyOf(entry, "locationStartId");
            if (dispatchKeyOf(entry, "locationEndId") > 0)
                lastLocation = dispatchKeyOf(entry, "locationEndId");
        }
        // The movements in their new order: a new empty run before the load,
        // a new loaded movement in the load's place, a new empty run after it.
        std::vector<std::int64_t> sequence;
        for (const auto &movement : existing)
            sequence.push_back(dispatchKeyOf(movement, "id"));
        std::int64_t created[3] = { 0, 0, 0 };
        for (const auto &route : routes) {
            const std::int64_t phase = route.value("routeId", std::int64_t(0));
            if (slots.legs && phase == 1) {
                // An order whose load runs in several legs keeps them: each
                // has its own truck, route and miles.
                for (const auto &movement : existing)
                    if (dispatchTextOf(movement, "status") == "Loaded") {
                        keepPlan(dispatchKeyOf(movement, "id"), { { "locked", true } });
                        m_legs.store().update(movementScope, dispatchKeyOf(movement, "id"),
                            { { "locked", true } }, context, MovementKindRules::dispatching(target.author));
                    }
                continue;
            }
            nlohmann::json movement = MeasuredMiles::routeFields(route);
            movement.update({ { "status", phases[phase] }, { "locked", true } });
            // The order's assets drive it; a movement keeps its own where the
            // order names none.
            for (const char *asset : { "truckId", "trailerId", "driverId", "coDriverId", "carrierId" })
                if (dispatchKeyOf(*order, asset) > 0 || !slots.id[phase])
                    movement[asset] = dispatchKeyValue(dispatchKeyOf(*order, asset));
            if (phase == 0 && firstLocation)
                movement["locationId"] = firstLocation;
            if (phase == 2 && lastLocation)
                movement["locationEndId"] = lastLocation;
            // Its places as the movements list shows them ("City, ST"): the
            // empty runs join the start and end points to the first and the
            // last stop, the load runs from the first stop to the last.
            const std::int64_t firstStop = stops.empty() ? 0 : dispatchKeyOf(stops.front(), "locationId");
            const std::int64_t lastStop = stops.empty() ? 0 : dispatchKeyOf(stops.back(), "locationId");
            const std::int64_t from = phase == 0 ? firstLocation : phase == 1 ? firstStop : lastStop;
            const std::int64_t to = phase == 0 ? firstStop : phase == 1 ? lastStop : lastLocation;
            for (const auto &[key, place] : { std::pair { "origin", from }, std::pair { "destination", to } })
                if (const std::string text = dispatchPlaceTextOf(record(tenantId, "locations", place));
                    !text.empty())
                    movement[key] = text;
            // The places the leg runs through: those of the movement that
            // takes the route, else those of the phase.
            const nlohmann::json places
                = MovementPlaces::ofPhase(int(phase), stops, firstLocation, lastLocation);
            nlohmann::json leg = places;
            if (slots.id[phase])
                for (const auto &was : existing)
                    if (dispatchKeyOf(was, "id") == slots.id[phase])
                        leg = was;
            leg.update(movement);
            // The leg's miles are the router's measure of its own places,
            // unless its dispatcher may set his own.
            const double miles = MeasuredMiles::ofRoute(
                Caller::current(), m_legs.store(), tenantId, route, leg, stops, context);
            movement["miles"] = miles;
            movement["distance"] = miles;
            if (slots.id[phase]) {
                keepPlan(slots.id[phase], movement);
                m_legs.store().update(movementScope, slots.id[phase], movement, context,
                    MovementKindRules::dispatching(target.author));
                continue;
            }
            if (created[phase])
                throw HttpError::badRequest("\"routes\" name phase " + std::to_string(phase) + " twice.");
            movement["priority"] = 0;
            // The stops it runs between, as a planned movement names them:
            // the empty run ends at the first stop, the load runs from the
            // first to the last, the empty run after it leaves the last.
            movement.update(places);
            created[phase] = m_legs.store().create(
                movementScope, movement, context, MovementKindRules::dispatching(target.author));
            DispatchPlan::made(m_legs.store(), movementScope, created[phase]);
            const auto at = [&](std::int64_t id) { return std::find(sequence.begin(), sequence.end(), id); };
            auto where = sequence.end();
            if (phase == 0)
                where = slots.id[1] ? at(slots.id[1])
                                    : (slots.firstLoaded ? at(slots.firstLoaded) : sequence.begin());
            else if (phase == 1)
                where = slots.id[2] ? at(slots.id[2]) : sequence.end();
            else if (slots.lastLoaded || created[1])
                where = std::next(at(created[1] ? created[1] : slots.lastLoaded));
            sequence.insert(where, created[phase]);
        }
        for (std::size_t i = 0; i < sequence.size(); ++i) {
            const auto was = std::find_if(existing.begin(), existing.end(),
                [&](const nlohmann::json &m) { return dispatchKeyOf(m, "id") == sequence[i]; });
            if (was == existing.end() || dispatchKeyOf(*was, "priority") != std::int64_t(i)) {
                keepPlan(sequence[i], { { "priority", std::int64_t(i) } });
                m_legs.store().update(movementScope, sequence[i], { { "priority", std::int64_t(i) } },
                    context, MovementKindRules::dispatching(target.author));
            }
        }
        nlohmann::json orderFields = { { "status", "InProgress" }, { "preplanningRoutes", nullptr } };
        // Dispatched stops go to the driver's app: the order reads as sent.
        if (dispatchKeyOf(*order, "driverId") > 0 || dispatchKeyOf(*order, "coDriverId") > 0)
            orderFields["dispatched"] = true;
        for (const auto &entry : sent)
            if (dispatchKeyOf(entry, "locationStartId") > 0) {
                orderFields["startPointLocationId"] = dispatchKeyOf(entry, "locationStartId");
                orderFields["startPointDate"] = dispatchValueOf(entry, "startPointDate");
            }
        DispatchPlan::keep(m_legs.store(), m_legs.orders(tenantId), *order, orderFields, firstDispatch);
        m_legs.store().update(m_legs.orders(tenantId), orderId, orderFields, context,
            OrderKindRules::dispatching(target.author));
        // The order's miles are now its movements'.
        m_legs.stopsMoved(tenantId, orderId);
        // What happened, the order's new status with it.
        const std::string status = dispatchTextOf(*order, "status");
        m_legs.history(target, orderId, "InfoSent",
            std::to_string(writes.size()) + " stop(s) dispatched"
                + (status != "InProgress" ? ", " + status + " to InProgress" : std::string()));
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
        // Every stop no longer Available: one the order page saved "InProgress"
        // is listed too, and the list lets it go back once it has an arrival.
        const std::string status = dispatchTextOf(stop, "status");
        if (status == "Available")
            continue;
        const auto location = record(tenantId, "locations", dispatchKeyOf(stop, "locationId"));
        nlohmann::json place = nlohmann::json::object();
        for (const char *key : { "name", "address", "city", "state", "zip", "country" })
            place[key] = location ? dispatchTextOf(*location, key) : std::string();
        answer.push_back({ { "id", dispatchKeyOf(stop, "id") }, { "type", dispatchTextOf(stop, "type") },
            { "status", status }, { "realDateFrom", dispatchValueOf(stop, "actualDateFrom") },
            { "realDateTo", dispatchValueOf(stop, "actualDateTo") },
            { "ltlOrderId", dispatchKeyValue(dispatchKeyOf(stop, "ltlOrderId")) }, { "location", place } });
    }
    sendJson(res, 200, answer);
}

} // namespace localserver
