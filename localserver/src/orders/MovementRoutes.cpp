#include "orders/MovementRoutes.h"

#include "database/Database.h"
#include "gate/Caller.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "orders/JsonMembers.h"
#include "orders/MeasuredMiles.h"
#include "orders/MovementKindRules.h"
#include "orders/OrderLegs.h"
#include "orders/OrderMiles.h"
#include "orders/OrderRules.h"
#include "records/CompanyFlags.h"
#include "records/KindRegistry.h"
#include "records/RecordId.h"
#include "settlements/DriverPayValues.h"
#include "shapes/BodyReading.h"
#include "shapes/QueryReading.h"
#include "util/DateTimeText.h"

#include <httplib.h>

namespace localserver {
namespace {

std::int64_t movementKeyOf(const nlohmann::json &record, const char *name)
{
    const auto it = record.find(name);
    if (it == record.end() || it->is_null())
        return 0;
    if (it->is_string() && it->get_ref<const std::string &>().empty())
        return -1;
    return recordid::ofValueOr(*it, -1);
}

std::string movementTextOf(const nlohmann::json &record, const char *name)
{
    const auto it = record.find(name);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

nlohmann::json movementKeyValue(std::int64_t id)
{
    return id > 0 ? nlohmann::json(id) : nlohmann::json();
}

const char *const routeKeys[]
    = { "milesPerState", "pointDistance", "tollDistance", "tollCost", "polyline", "calculatedBy" };

} // namespace

RecordRoutes::Extension MovementRoutes::extension()
{
    return [this](const Session &session, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const RecordKind &kind = *target.scope.kind;
        if (!kind.owned || kind.path != "movements" || target.scope.ownerKind != "orders"
            || target.rest.empty())
            return false;
        const auto &rest = target.rest;
        const std::int64_t id = RecordRoutes::parseId(rest[0]);
        if (!id)
            return false;
        if (rest.size() == 1 && req.method == "GET")
            read(target, id, req, res);
        else if (rest.size() == 1 && (req.method == "PUT" || req.method == "PATCH"))
            update(session, target, id, req, res);
        else if (rest.size() == 2 && rest[1] == "update-driver-pay-method" && req.method == "POST")
            updateDriverPay(session, target, id, req, res);
        else if (rest.size() == 2 && rest[1] == "new-empty-move-info" && req.method == "GET")
            emptyMoveInfo(target, id, res);
        else if (rest.size() == 2 && rest[1] == "add-empty-move" && req.method == "POST")
            addEmptyMove(target, id, req, res);
        else
            return false;
        return true;
    };
}

nlohmann::json MovementRoutes::movement(const RecordTarget &target, std::int64_t id)
{
    const auto found = m_legs.store().read(target.scope, id, m_legs.context(target.scope.tenantId));
    if (!found)
        throw HttpError::notFound("No movements record " + std::to_string(id) + ".");
    return *found;
}

nlohmann::json MovementRoutes::groupsOf(const std::string &tenantId, const nlohmann::json &stored)
{
    nlohmann::json groups = nlohmann::json::array();
    if (!stored.is_array())
        return groups;
    const RecordKind *kind = m_legs.store().kinds().find("driver-groups");
    for (const auto &entry : stored) {
        const std::int64_t id = entry.is_object() ? movementKeyOf(entry, "id")
            : entry.is_number_integer()           ? entry.get<std::int64_t>()
                                                  : 0;
        if (id <= 0)
            continue;
        const auto group = kind ? m_legs.store().read({ kind, tenantId, {}, 0 }, id, m_legs.context(tenantId))
                                : std::nullopt;
        groups.push_back(
            { { "id", id }, { "name", group ? group->value("name", nlohmann::json()) : nullptr } });
    }
    return groups;
}

void MovementRoutes::read(
    const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res)
{
    nlohmann::json answer = movement(target, id);
    answer["loaded"] = movementTextOf(answer, "status") == "Loaded";
    answer["driverGroups"] = groupsOf(target.scope.tenantId, answer.value("driverGroups", nlohmann::json()));
    addDriverPay(target.scope.tenantId, answer);
    answer["orderId"] = target.scope.ownerId;
    if (QueryReading::of(req).value("extraData") == "true") {
        const auto all = m_legs.children(target.scope.tenantId, "movements", target.scope.ownerId);
        std::int64_t first = all.empty() ? 0 : movementKeyOf(all.front(), "id");
        std::int64_t lastLoaded = 0;
        for (const auto &m : all)
            if (movementTextOf(m, "status") == "Loaded")
                lastLoaded = movementKeyOf(m, "id");
        const auto order = m_legs.order(target.scope.tenantId, target.scope.ownerId);
        // "newOrder": whether the leg's trailer may still change, as a write
        // of it would pass: its order is not closed, and an Invoiced one only
        // for a reader who may edit its final data.
        const std::string status = order ? movementTextOf(*order, "status") : std::string();
        const Caller &caller = Caller::current();
        const bool trailerOpen = order && !OrderRules::isClosed(status)
            && (status != "Invoiced" || caller.everything() || caller.holds(OrderRules::editFinalDataRight));
        answer["extraData"] = { { "firstMovementId", first == id ? 0 : first },
            { "lastLoadedId", lastLoaded }, { "newOrder", trailerOpen },
            { "powerOnly",
                order && order->value("powerOnly", nlohmann::json(false)).is_boolean()
                    ? order->value("powerOnly", false)
                    : false } };
    }
    sendJson(res, 200, answer);
}

void MovementRoutes::addDriverPay(const std::string &tenantId, nlohmann::json &movement)
{
    // Each role's pay on the leg: the leg's own method, else the driver's
    // (what a write of the leg takes back as read).
    const nlohmann::json pay
        = MovementKindRules::driverPayAsRead(m_legs.store(), tenantId, movement, m_legs.context(tenantId));
    for (const auto &[name, value] : pay.items())
        movement[name] = value;
}

void MovementRoutes::updateDriverPay(const Session &session, const RecordTarget &target, std::int64_t id,
    const httplib::Request &req, httplib::Response &res)
{
    (void)session;
    // Who may change a driver's pay is the movement's rule, on this road as
    // on every write of the leg.
    // The body is its declared shape: a driver, a pay method's number and
    // the two values in the domain of the leg's own driver pay.
    const BodyReading in = BodyReading::of(req);
    const nlohmann::json stored = movement(target, id);
    const std::int64_t driver = movementKeyOf(in.picked({ "driverId" }), "driverId");
    const bool asDriver = driver > 0 && driver == movementKeyOf(stored, "driverId");
    const bool asCoDriver = driver > 0 && driver == movementKeyOf(stored, "coDriverId");
    if (!asDriver && !asCoDriver)
        throw HttpError::badRequest("\"driverId\" must name the driver or the co-driver of this movement.");
    const std::string prefix = asDriver ? "driver" : "driver2";
    const std::string payMethod = prefix + "PayMethod", payValue = prefix + "PayValue",
                      payValue2 = prefix + "PayValue2";
    const nlohmann::json fields = { { payMethod, in["payMethod"].get<std::int64_t>() },
        { payValue, in["payValue"].json() }, { payValue2, in["payValue2"].json() } };
    // The driver's pay on the leg is this action's; its right and the lock of
    // a settlement that covers it are the movement's rules.
    const WriteOptions options { &target.author, {}, {}, { payMethod, payValue, payValue2 } };
    nlohmann::json updated;
    m_legs.store().transaction([&] {
        m_legs.store().update(target.scope, id, fields, m_legs.context(target.scope.tenantId), options);
        if (fields.contains("distance"))
            m_legs.stopsMoved(target.scope.tenantId, target.scope.ownerId);
        m_legs.history(target, target.scope.ownerId, "MovementEdit",
            "Driver pay of movement " + std::to_string(id) + " changed");
        updated = movement(target, id);
    });
    m_legs.legsChanged(target.scope.tenantId, target.scope.ownerId);
    addDriverPay(target.scope.tenantId, updated);
    updated["orderId"] = target.scope.ownerId;
    sendJson(res, 200, updated);
}

void MovementRoutes::update(const Session &, const RecordTarget &target, std::int64_t id,
    const httplib::Request &req, httplib::Response &res)
{
    const BodyReading in = BodyReading::of(req);
    const nlohmann::json stored = movement(target, id); // 404 for a movement the order does not hold
    nlohmann::json fields = nlohmann::json::object();
    // The values of these fields, the origin's lock, the rights of its pay
    // and distance and what a settlement covers are the movement's rules
    // (MovementKindRules), on every road.
    for (const char *key : { "driverId", "coDriverId", "carrierId", "trailerId", "coordinatorId",
             "locationId", "payUnit", "distance", "driverGroups" })
        if (in.contains(key))
            fields[key] = in[key].json();
    for (const char *key : routeKeys)
        if (in.contains(key))
            fields[key] = in[key].json();
    // The names the leg reads of its order, drivers and places go on to the
    // store, which takes them back as read and refuses them changed.
    const RecordKind &kind = *target.scope.kind;
    for (const auto &[key, value] : in.json().items())
        if (kind.computedField(key) && !kind.field(key) && !kind.alias(key))
            fields[key] = value;

    nlohmann::json updated;
    m_legs.store().transaction([&] {
        m_legs.store().update(
            target.scope, id, fields, m_legs.context(target.scope.tenantId), &target.author);
        if (fields.contains("distance"))
            m_legs.stopsMoved(target.scope.tenantId, target.scope.ownerId);
        // A movement saved as it stood is no edit of it.
        updated = movement(target, id);
        if (updated != stored)
            m_legs.history(
                target, target.scope.ownerId, "MovementEdit", "Movement " + std::to_string(id) + " edited");
    });
    m_legs.legsChanged(target.scope.tenantId, target.scope.ownerId);
    updated["driverGroups"]
        = groupsOf(target.scope.tenantId, updated.value("driverGroups", nlohmann::json()));
    sendJson(res, 200, updated);
}

std::int64_t MovementRoutes::endPlaceOf(
    const std::string &tenantId, std::int64_t orderId, const nlohmann::json &movement)
{
    std::int64_t end = movementKeyOf(movement, "locationEndId");
    if (end <= 0 && movementKeyOf(movement, "orderStopEndId") > 0)
        for (const auto &stop : m_legs.children(tenantId, "stops", orderId))
            if (movementKeyOf(stop, "id") == movementKeyOf(movement, "orderStopEndId"))
                end = movementKeyOf(stop, "locationId");
    return end;
}

nlohmann::json MovementRoutes::placeText(const std::string &tenantId, std::int64_t locationId)
{
    if (locationId <= 0)
        return nullptr;
    const ListScope locations { &m_legs.store().kinds().get("locations"), tenantId, {}, 0 };
    const auto place = m_legs.store().read(locations, locationId, m_legs.context(tenantId));
    if (!place)
        return nullptr;
    const std::string city = movementTextOf(*place, "city"), state = movementTextOf(*place, "state");
    const std::string text = city.empty() ? state : state.empty() ? city : city + ", " + state;
    return text.empty() ? nlohmann::json() : nlohmann::json(text);
}

void MovementRoutes::emptyMoveInfo(const RecordTarget &target, std::int64_t id, httplib::Response &res)
{
    const nlohmann::json loaded = movement(target, id);
    if (movementTextOf(loaded, "status") != "Loaded")
        throw HttpError(409, "An empty move follows a loaded movement only.");
    const std::string &tenantId = target.scope.tenantId;
    const std::int64_t truck = movementKeyOf(loaded, "truckId");
    std::string unitNumber;
    if (truck > 0)
        if (const auto record = m_legs.store().read(
                { &m_legs.store().kinds().get("trucks"), tenantId, {}, 0 }, truck, m_legs.context(tenantId)))
            unitNumber = movementTextOf(*record, "unitNumber");
    const std::int64_t end = endPlaceOf(tenantId, target.scope.ownerId, loaded);
    sendJson(res, 200,
        { { "truckId", movementKeyValue(truck) }, { "unitNumber", unitNumber },
            { "locationEndId", movementKeyValue(end) },
            { "trailerId", movementKeyValue(movementKeyOf(loaded, "trailerId")) },
            { "dateTo", loaded.value("dateTo", nlohmann::json()) },
            { "driverGroups", groupsOf(tenantId, loaded.value("driverGroups", nlohmann::json())) } });
}

void MovementRoutes::bookTrailerDrop(const RecordTarget &target, std::int64_t move, const nlohmann::json &leg,
    bool dropping, const ListContext &context)
{
    RecordStore &store = m_legs.store();
    const ListScope drops { &store.kinds().get("trailer-drops"), target.scope.tenantId, {}, 0 };
    const std::int64_t trailer = movementKeyOf(leg, "trailerId");
    if (dropping) {
        // The truck leaves its trailer where the empty move ends.
        const nlohmann::json drop = { { "trailerId", trailer }, { "locationId", leg["locationEndId"] },
            { "truckId", leg["truckId"] }, { "driverId", leg["driverId"] },
            { "orderId", target.scope.ownerId }, { "dropDate", leg["dateTo"] }, { "loaded", false },
            { "movementId", move } };
        store.create(drops, drop, context,
            WriteOptions { &target.author, {}, "empty-move",
                { "trailerId", "locationId", "truckId", "driverId", "orderId", "dropDate", "loaded",
                    "movementId" } });
        return;
    }
    // The trailer it picks up stands in no pool any more.
    std::vector<std::int64_t> standing;
    {
        Database &db = store.database();
        auto guard = db.lock();
        auto rows = db.prepare("SELECT id FROM \"" + drops.kind->table()
            + "\" WHERE tenant_id = ?1 AND \"trailerId\" = ?2 AND \"releasedAt\" IS NULL");
        rows.bindAll(target.scope.tenantId, trailer);
        while (rows.step())
            standing.push_back(rows.integer(0));
    }
    // Taken when the move sets out; a move after a leg of no known end, by its end.
    const nlohmann::json taken = leg["dateFrom"].is_string() ? leg["dateFrom"] : leg["dateTo"];
    for (const std::int64_t drop : standing)
        store.update(drops, drop, { { "releasedAt", taken }, { "releaseMovementId", move } }, context,
            WriteOptions { &target.author, {}, "empty-move", { "releasedAt", "releaseMovementId" } });
}

void MovementRoutes::addEmptyMove(
    const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res)
{
    // The body is its declared shape (OrderShapes.cpp): a stored destination
    // of the company, the end as a movement's date-time, the route details
    // in the movement's own domains.
    const BodyReading in = BodyReading::of(req);
    const nlohmann::json loaded = movement(target, id);
    const std::string &tenantId = target.scope.tenantId;
    if (movementTextOf(loaded, "status") != "Loaded")
        throw HttpError(409, "An empty move follows a loaded movement only.");
    // (A movement's date-time may be empty or null; the move's end may not.)
    if (movementTextOf(in.picked({ "endDate" }), "endDate").empty())
        throw HttpError::badRequest("The empty move needs its \"endDate\".");
    const std::int64_t destination = movementKeyOf(in.picked({ "locationId" }), "locationId");
    const ListScope locations { &m_legs.store().kinds().get("locations"), tenantId, {}, 0 };
    const auto place = m_legs.store().read(locations, destination, m_legs.context(tenantId));
    if (!place)
        throw HttpError::badRequest("The empty move needs a stored destination (\"locationId\").");
    const bool dropAndHook = members::flagOf(in.picked({ "dropAndHookTrailer" }), "dropAndHookTrailer");
    std::int64_t trailer = movementKeyOf(loaded, "trailerId");
    if (dropAndHook && trailer > 0
        && companyFlag(m_legs.store().database(), tenantId, "TrailerDropLimitation")
        && !place->value("dropAndHook", false))
        throw HttpError(409, "Trailers can be dropped only at drop and hook locations.");
    if (dropAndHook && trailer <= 0) {
        trailer = movementKeyOf(in.picked({ "newTrailerId" }), "newTrailerId");
        if (trailer <= 0)
            throw HttpError::badRequest("A trailer pickup needs the trailer (\"newTrailerId\").");
    }
    // It sets out where the loaded movement ends: its end point, else the
    // place of its last stop (a dispatched movement names only the stop).
    const std::int64_t origin = endPlaceOf(tenantId, target.scope.ownerId, loaded);
    // It runs the road miles the company's map gives from there, unless
    // its dispatcher may set his own.
    const double distance
        = MeasuredMiles::distance(Caller::current(), in.value("emptyDistance", nlohmann::json()),
            origin > 0 ? OrderMiles::roadMiles(
                m_legs.store(), tenantId, { origin, destination }, m_legs.context(tenantId))
                       : 0.0,
            "emptyDistance");
    nlohmann::json fields
        = { { "status", "Empty" }, { "truckId", movementKeyValue(movementKeyOf(loaded, "truckId")) },
              { "trailerId", movementKeyValue(trailer) },
              { "driverId", movementKeyValue(movementKeyOf(loaded, "driverId")) },
              { "coDriverId", movementKeyValue(movementKeyOf(loaded, "coDriverId")) },
              { "locationId", movementKeyValue(origin) }, { "locationEndId", destination },
              { "origin", placeText(tenantId, origin) }, { "destination", placeText(tenantId, destination) },
              { "dateFrom", loaded.value("dateTo", nlohmann::json()) }, { "dateTo", in["endDate"].json() },
              { "distance", distance }, { "miles", distance } };
    // The route the map measured for it (its miles by state are not kept).
    for (const char *key : { "pointDistance", "tollDistance", "tollCost", "polyline", "calculatedBy" })
        if (in.contains(key))
            fields[key] = in[key].json();
    // Its driver groups, each id once (as the shape read them).
    nlohmann::json groups = nlohmann::json::array();
    for (const auto &group : in.value("driverGroups", nlohmann::json()))
        groups.push_back(
            { { "id", recordid::ofValue(group.is_object() ? group.value("id", nlohmann::json()) : group) } });
    fields["driverGroups"] = groups;

    nlohmann::json created;
    const auto context = m_legs.context(tenantId);
    m_legs.store().transaction([&] {
        // The new leg comes right after the loaded one: later legs move down one place.
        const std::int64_t after = loaded.value("priority", nlohmann::json(0)).is_number_integer()
            ? loaded.value("priority", std::int64_t(0))
            : 0;
        for (const auto &m : m_legs.children(tenantId, "movements", target.scope.ownerId))
            if (m.value("priority", nlohmann::json(0)).is_number_integer()
                && m.value("priority", std::int64_t(0)) > after)
                m_legs.store().update(target.scope, movementKeyOf(m, "id"),
                    { { "priority", m.value("priority", std::int64_t(0)) + 1 } }, context);
        fields["priority"] = after + 1;
        // The empty leg is this action's: its status, truck, places, dates,
        // miles and place among the order's legs follow the loaded one.
        const WriteOptions emptyMove = MovementKindRules::measured(target.author,
            { "status", "truckId", "locationEndId", "origin", "destination", "dateFrom", "dateTo", "miles",
                "priority" });
        const std::int64_t newId = m_legs.store().create(target.scope, fields, context, emptyMove);
        if (dropAndHook)
            bookTrailerDrop(target, newId, fields, movementKeyOf(loaded, "trailerId") > 0, context);
        m_legs.history(target, target.scope.ownerId, "EmptyMove",
            "Empty move " + std::to_string(newId) + " added after movement " + std::to_string(id));
        m_legs.stopsMoved(tenantId, target.scope.ownerId); // its empty miles
        created = movement(target, newId);
    });
    m_legs.legsChanged(tenantId, target.scope.ownerId);
    sendJson(res, 200, created);
}

} // namespace localserver
