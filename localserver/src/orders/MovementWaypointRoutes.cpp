/*
 * Answers the GET requests that read the route of one movement of an order: the movement joined
 * with the relations the query names, its waypoints split into a locked and an editable part, and
 * the addresses it passes. The handler from extension() decides by path and query and returns
 * false for requests it does not take, before touching the response. Each answer starts from
 * movement(), which turns a missing record into a 404, and is built from the stored JSON with
 * helpers that replace absent or null members by defaults. Nothing is written to the store.
 */
#include "orders/MovementWaypointRoutes.h"

#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "orders/MovementPlaces.h"
#include "orders/OrderLegs.h"
#include "records/KindRegistry.h"
#include "shapes/QueryReading.h"

#include <httplib.h>

#include <string>

namespace localserver {
namespace {

// Zero means "no record" to the callers. A missing or null key gives it, and so does an id held as
// text or as a fraction, as only JSON integers are taken.
std::int64_t movementWaypointKeyOf(const nlohmann::json &record, const char *name)
{
    const auto it = record.find(name);
    return it != record.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

// A missing or non-numeric member counts as 0.0, so one incomplete point does not make a whole sum
// throw.
double movementWaypointNumberOf(const nlohmann::json &record, const char *name)
{
    const auto it = record.find(name);
    return it != record.end() && it->is_number() ? it->get<double>() : 0.0;
}

// A stored null is treated like a missing member; any other value passes through with its type
// unchanged, even an empty string, zero or false.
nlohmann::json movementWaypointValueOr(
    const nlohmann::json &record, const char *name, const nlohmann::json &fallback)
{
    const auto it = record.find(name);
    return it != record.end() && !it->is_null() ? *it : fallback;
}

// Anything but an array becomes an empty one, so callers can take its size and index it without
// checking the type first.
nlohmann::json arrayOf(const nlohmann::json &record, const char *name)
{
    const auto it = record.find(name);
    return it != record.end() && it->is_array() ? *it : nlohmann::json::array();
}

// A stored point with the leg that ends at it: its own figures when it has
// them, else those of the stored leg.
nlohmann::json point(const nlohmann::json &stored, const nlohmann::json &leg, std::int64_t id)
{
    nlohmann::json p = { { "id", movementWaypointValueOr(stored, "id", id) },
        { "latitude",
            movementWaypointValueOr(stored, "latitude", movementWaypointValueOr(stored, "lat", nullptr)) },
        { "longitude",
            movementWaypointValueOr(stored, "longitude", movementWaypointValueOr(stored, "lng", nullptr)) },
        { "waypoint", movementWaypointValueOr(stored, "waypoint", false) } };
    // The leg is JSON null for a first point. Looking up a member in a non-object finds nothing,
    // so the inner call then yields 0.0.
    for (const char *name : { "distance", "tollDistance", "tollCost" })
        p[name] = movementWaypointValueOr(stored, name, movementWaypointValueOr(leg, name, 0.0));
    p["polyline"] = movementWaypointValueOr(stored, "polyline", movementWaypointValueOr(leg, "polyline", ""));
    p["legs"] = leg.is_object() ? nlohmann::json::array({ leg }) : nlohmann::json::array();
    return p;
}

// Points stored with their legs apart (legs[i - 1] ends at point i).
nlohmann::json routeOf(const nlohmann::json &stored, const nlohmann::json &legs, std::int64_t &nextId)
{
    nlohmann::json points = nlohmann::json::array();
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // With three points and two legs, point 0 gets no leg, point 1 gets legs[0] and point 2
        // gets legs[1]. Testing i > 0 first keeps i - 1 from wrapping around in the unsigned
        // index.
        const nlohmann::json leg
            = i > 0 && i - 1 < legs.size() && legs[i - 1].is_object() ? legs[i - 1] : nlohmann::json();
        // An entry that is no object is dropped but still counts in i, so later points keep their
        // own legs. The id counter moves on for each point kept, even one that has its own id.
        if (stored[i].is_object())
            points.push_back(point(stored[i], leg, nextId++));
    }
    return points;
}

double movementWaypointSum(const nlohmann::json &points, const char *name)
{
    double total = 0;
    for (const auto &p : points)
        total += movementWaypointNumberOf(p, name);
    return total;
}

bool wantsOrder(const httplib::Request &req)
{
    // Any value of "order" except a literal false asks for it, so {"order": {}} and {"order":
    // null} both do. Text that is not a JSON object counts as not asking, which makes extension()
    // decline the request instead of failing it.
    if (!QueryReading::of(req).has("relations"))
        return false;
    const auto named = JsonBody::parseValue(QueryReading::of(req).value("relations"));
    if (!named || !named->is_object())
        return false;
    const auto it = named->find("order");
    return it != named->end() && !(it->is_boolean() && !it->get<bool>());
}

} // namespace

RecordRoutes::Extension MovementWaypointRoutes::extension()
{
    // The handler captures this, so the object must outlive the returned extension.
    return [this](const Session &, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const RecordKind &kind = *target.scope.kind;
        if (req.method != "GET" || !kind.owned || kind.path != "movements"
            || target.scope.ownerKind != "orders" || target.rest.empty() || target.rest.size() > 2)
            return false;
        const std::int64_t id = RecordRoutes::parseId(target.rest[0]);
        if (!id)
            return false;
        if (target.rest.size() == 1) {
            // Only the route map asks for the order; the movement's form
            // reads its own relations through the movement's read.
            if (QueryReading::of(req).value("mergeRelations") != "true" || !wantsOrder(req))
                return false;
            sendJson(res, 200, withRelations(target, id, req));
        } else if (target.rest[1] == "waypoints") {
            sendJson(res, 200, waypoints(target, id));
        } else if (target.rest[1] == "address-list") {
            sendJson(
                res, 200, addressList(target, id, QueryReading::of(req).value("onlyDispatched") == "true"));
        } else {
            return false;
        }
        return true;
    };
}

nlohmann::json MovementWaypointRoutes::movement(const RecordTarget &target, std::int64_t id)
{
    const auto found = m_legs.store().read(target.scope, id, m_legs.context(target.scope.tenantId));
    if (!found)
        throw HttpError::notFound("No movements record " + std::to_string(id) + ".");
    return *found;
}

nlohmann::json MovementWaypointRoutes::withRelations(
    const RecordTarget &target, std::int64_t id, const httplib::Request &req)
{
    const auto named = JsonBody::parseValue(QueryReading::of(req).value("relations"));
    if (!named || !named->is_object())
        throw HttpError::badRequest("The query item \"relations\" must be a JSON object of relation names.");
    nlohmann::json answer = movement(target, id);
    const std::string &tenantId = target.scope.tenantId;
    answer["orderId"] = target.scope.ownerId;
    for (const auto &[name, wanted] : named->items()) {
        if (wanted.is_boolean() && !wanted.get<bool>())
            continue;
        if (name == "order") {
            // The order is found through the owner in the path, not through a key stored on the
            // movement.
            const auto order = m_legs.order(tenantId, target.scope.ownerId);
            answer["order"] = order ? *order : nlohmann::json();
            continue;
        }
        const RelationSpec *relation = target.scope.kind->relation(name);
        if (!relation)
            continue; // read by the movement's own form, not here
        // The id comes from the movement's own key field for this relation. With no key, an
        // unknown kind or no such record, the member is still set, to null.
        const std::int64_t related = movementWaypointKeyOf(answer, relation->key.c_str());
        const RecordKind *kind = m_legs.store().kinds().find(relation->kind);
        const auto record = related && kind
            ? m_legs.store().read({ kind, tenantId, {}, 0 }, related, m_legs.context(tenantId))
            : std::nullopt;
        answer[name] = record ? *record : nlohmann::json();
    }
    return answer;
}

nlohmann::json MovementWaypointRoutes::waypoints(const RecordTarget &target, std::int64_t id)
{
    const nlohmann::json stored = movement(target, id);
    const nlohmann::json rows = arrayOf(stored, "waypointRows");
    // Stored rows win over everything below and go out unchanged as a plain array, not as the
    // object with locked and editable parts.
    if (!rows.empty())
        return rows;
    // Points without an id get numbers derived from the movement: for movement 42 they begin at
    // 42001. The counter runs on from the locked points into the editable ones, so after two
    // locked points the first editable one gets 42003.
    std::int64_t nextId = id * 1000 + 1;
    nlohmann::json locked = routeOf(arrayOf(stored, "routeLocked"), nlohmann::json::array(), nextId);
    nlohmann::json editable = routeOf(arrayOf(stored, "waypoints"), arrayOf(stored, "legs"), nextId);
    // Indexing an empty array here would create a point that has nothing but an id, hence the
    // check. The start id replaces even an id the first point was stored with.
    if (!editable.empty()) {
        const std::int64_t start = movementWaypointKeyOf(stored, "startWaypointId");
        if (start)
            editable[0]["id"] = start;
    }
    // A movement flagged locked without separately stored locked points has its whole route moved
    // to the locked side. This must come before the sums below, so that the tolls are counted on
    // the side where the points end up.
    if (locked.empty() && movementWaypointValueOr(stored, "locked", false) == true)
        std::swap(locked, editable);
    return { { "lockedWaypoints", locked }, { "editableWaypoints", editable },
        { "lockedTollDistance", movementWaypointSum(locked, "tollDistance") },
        { "lockedTollCost", movementWaypointSum(locked, "tollCost") },
        { "editableTollDistance", movementWaypointSum(editable, "tollDistance") },
        { "editableTollCost", movementWaypointSum(editable, "tollCost") } };
}

nlohmann::json MovementWaypointRoutes::addressList(
    const RecordTarget &target, std::int64_t id, bool onlyDispatched)
{
    const nlohmann::json stored = movement(target, id);
    const std::string &tenantId = target.scope.tenantId;
    const auto stops = m_legs.children(tenantId, "stops", target.scope.ownerId);
    const RecordKind *locations = m_legs.store().kinds().find("locations");
    // One place of the route: a stop (its id) or a place no stop is (null).
    const auto entry = [&](const nlohmann::json &stopId, std::int64_t locationId) {
        // A place without a location, or whose location is not found, still gets its row, with
        // empty texts and null coordinates, so the list keeps one entry per place.
        const auto location = locationId && locations
            ? m_legs.store().read({ locations, tenantId, {}, 0 }, locationId, m_legs.context(tenantId))
            : std::nullopt;
        const nlohmann::json place = location ? *location : nlohmann::json::object();
        return nlohmann::json { { "id", stopId }, { "locationId", locationId },
            { "name", movementWaypointValueOr(place, "name", "") },
            { "address", movementWaypointValueOr(place, "address", "") },
            { "city", movementWaypointValueOr(place, "city", "") },
            { "state", movementWaypointValueOr(place, "state", "") },
            { "zip", movementWaypointValueOr(place, "zip", "") },
            { "country", movementWaypointValueOr(place, "country", "") },
            { "fullAddress", movementWaypointValueOr(place, "fullAddress", "") },
            { "latitude", movementWaypointValueOr(place, "latitude", nullptr) },
            { "longitude", movementWaypointValueOr(place, "longitude", nullptr) } };
    };
    nlohmann::json list = nlohmann::json::array();
    for (const MovementPlaces::Place &place : MovementPlaces::of(stored, stops, onlyDispatched))
        list.push_back(entry(place.stopId ? nlohmann::json(place.stopId) : nlohmann::json(), place.locationId));
    return list;
}

} // namespace localserver
