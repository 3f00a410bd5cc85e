#include "orders/MovementKindRules.h"

#include "records/RecordId.h"
#include "util/DateTimeText.h"

#include "database/Database.h"
#include "gate/Caller.h"
#include "http/HttpError.h"
#include "orders/JsonMembers.h"
#include "orders/OrderRules.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"
#include "settlements/DriverPayValues.h"
#include "settlements/RunOrderFilter.h"
#include "settlements/SettlementHold.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace localserver {
namespace {

constexpr const char *movementKindServiceFields[] = { "driverSettlementId", "settlementDriverSkipped",
    "coDriverSettlementId", "settlementCoDriverSkipped", "carrierSettlementId", "settlementCarrierSkipped" };

// What a pay run books on a leg whatever its order's state (a customer's
// payment does not pay the driver): the settlements that pay it, their skip
// marks, whether each run takes it and each driver's pay method on it, which
// the settlement locks keep once a settlement covers it.
constexpr const char *movementKindPayRunFields[]
    = { "settlementDriverInclude", "settlementCoDriverInclude", "settlementCarrierInclude", "driverPayMethod",
          "driverPayValue", "driverPayValue2", "driver2PayMethod", "driver2PayValue", "driver2PayValue2" };

// Whether an update changes nothing at all (a form saved as it was read, or
// a body the leg's read fills emptied).
bool movementKindChangesNothing(const KindWrite &write)
{
    return write.changesNothing() || (write.action == KindWrite::Action::Update && write.body.empty());
}

bool movementKindBooksPayRunOnly(const KindWrite &write)
{
    bool books = false;
    for (const auto &[name, value] : write.body.items()) {
        (void)value;
        bool booked = false;
        for (const char *field : movementKindServiceFields)
            booked = booked || name == field;
        for (const char *field : movementKindPayRunFields)
            booked = booked || name == field;
        if (!booked && write.changes(name))
            return false;
        books = books || booked;
    }
    return books && !write.creating() && !write.removing();
}

// A leg of a Void or paid order no longer changes, as the order itself does
// not (the order's sentence), save what a pay run books on it; saved as it
// stands it stays as it is.
void movementKindCheckOrderOpen(const KindWrite &write)
{
    if (write.scope.ownerKind != "orders" || !write.scope.ownerId
        || write.operation == MovementKindRules::postingOperation || movementKindBooksPayRunOnly(write)
        || movementKindChangesNothing(write))
        return;
    const auto order = write.store.read({ write.store.kinds().find("orders"), write.scope.tenantId, {}, 0 },
        write.scope.ownerId, write.context);
    if (order && OrderRules::isClosed(members::textOf(*order, "status")))
        OrderRules::checkOpen(*order);
}

// A leg of an Invoiced order is added, changed or deleted with
// the right to edit the order's final data, whichever road writes it (its
// form, an empty move, the gross pay's action, the dispatch), save what a
// pay run books on it.
void movementKindCheckFinalData(const KindWrite &write)
{
    if (write.scope.ownerKind != "orders" || !write.scope.ownerId || write.administrator()
        || write.operation == MovementKindRules::postingOperation || movementKindBooksPayRunOnly(write)
        || movementKindChangesNothing(write))
        return;
    const auto order = write.store.read({ write.store.kinds().find("orders"), write.scope.tenantId, {}, 0 },
        write.scope.ownerId, write.context);
    if (order)
        OrderRules::requireFinalData(*order, write.caller, "movements");
}

// A leg joins a settlement (a run's post, an item added to a stored one)
// only when its load is one the runs pay: delivered and billed as the
// company's settings ask.
void movementKindCheckPayable(const KindWrite &write)
{
    if (write.creating() || write.scope.ownerKind != "orders" || !write.scope.ownerId)
        return;
    bool joins = false;
    for (const char *link : { "driverSettlementId", "coDriverSettlementId", "carrierSettlementId" })
        joins = joins || (write.changes(link) && KindWrite::idOf(write.valueOf(link), 0) > 0);
    if (!joins)
        return;
    const auto order = write.store.read({ write.store.kinds().find("orders"), write.scope.tenantId, {}, 0 },
        write.scope.ownerId, write.context);
    if (!order
        || !driverpay::RunOrderFilter(write.store.database(), write.scope.tenantId)
                .pays(*order, members::idOf(*order, "invoicingCompanyId")))
        throw HttpError(409,
            "Movement " + std::to_string(write.id) + " is of an order its run does not pay"
                + (order ? " (" + members::textOf(*order, "status") + ")." : "."));
}

constexpr const char *movementKindDriverPay[] = { "driverPayMethod", "driverPayValue", "driverPayValue2" };
constexpr const char *movementKindCoDriverPay[]
    = { "driver2PayMethod", "driver2PayValue", "driver2PayValue2" };

// A number the row holds; none (null) is 0.
double movementKindNumber(const nlohmann::json &value)
{
    return value.is_number() ? value.get<double>() : 0.0;
}

bool movementKindChangesNumber(const KindWrite &write, const char *field)
{
    const auto it = write.body.find(field);
    if (it == write.body.end())
        return false;
    const nlohmann::json before
        = write.stored.is_object() ? write.stored.value(field, nlohmann::json()) : nlohmann::json();
    return movementKindNumber(*it) != movementKindNumber(before) || (!it->is_number() && !it->is_null());
}

bool movementKindChangesAny(const KindWrite &write, const char *const (&fields)[3])
{
    for (const char *field : fields)
        if (write.changes(field))
            return true;
    return false;
}

constexpr const char *movementKindIdFields[]
    = { "driverId", "coDriverId", "carrierId", "trailerId", "coordinatorId", "locationId" };

// A record id as a write sends it: a number or its digits; none is 0 and
// anything else -1.
std::int64_t movementKindKey(const nlohmann::json &value)
{
    if (value.is_null())
        return 0;
    if (value.is_string() && value.get_ref<const std::string &>().empty())
        return -1;
    return recordid::ofValueOr(value, -1);
}

// The values of a movement's form: record ids (0 is none), numbers, and its
// driver groups as [{"id"}].
void movementKindValues(KindWrite &write)
{
    for (const char *field : movementKindIdFields)
        if (const auto it = write.body.find(field); it != write.body.end()) {
            const std::int64_t id = movementKindKey(*it);
            if (id < 0)
                throw HttpError::badRequest(std::string("\"") + field + "\" must be a record id.");
            *it = id > 0 ? nlohmann::json(id) : nlohmann::json();
        }
    // A leg's miles, tolls and gross pay are counts and money: never below 0.
    for (const char *field : { "payUnit", "distance", "tollDistance", "tollCost" })
        if (const auto it = write.body.find(field); it != write.body.end() && !it->is_null()
            && (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0))
            throw HttpError::badRequest(std::string("\"") + field + "\" must be a number of at least 0.");
    if (const auto it = write.body.find("driverGroups"); it != write.body.end() && !it->is_null()) {
        if (!it->is_array())
            throw HttpError::badRequest("\"driverGroups\" must be an array.");
        // Kept as objects with an "id", whichever form of the list came
        // (its members are ids by then: the field's domain is met first).
        nlohmann::json ids = nlohmann::json::array();
        for (const auto &group : *it)
            if (const std::int64_t id
                = movementKindKey(group.is_object() ? group.value("id", nlohmann::json()) : group);
                id > 0)
                ids.push_back({ { "id", id } });
        *it = ids;
    }
    // A leg ends after it starts, on every road that sets either end.
    if (write.body.contains("dateFrom") || write.body.contains("dateTo")) {
        const nlohmann::json from = write.valueOf("dateFrom");
        const nlohmann::json to = write.valueOf("dateTo");
        if (from.is_string() && to.is_string()) {
            const auto start = datetime::parseDateTime(from.get<std::string>(), 0);
            const auto end = datetime::parseDateTime(to.get<std::string>(), 0);
            if (start && end && *end < *start)
                throw HttpError::badRequest(
                    "The movement cannot end before it starts (" + from.get<std::string>() + ").");
        }
    }
}

// Whether the movement is the first of its order's legs (by priority, then
// id), whose origin is the order's start.
bool movementKindFirst(const KindWrite &write)
{
    Database &db = write.store.database();
    auto guard = db.lock();
    auto first = db.prepare("SELECT id FROM \"" + write.scope.kind->table() + "\" WHERE tenant_id = ?1 AND \""
        + KindRegistry::ownerKindField + "\" = ?2 AND \"" + KindRegistry::ownerIdField
        + "\" = ?3 ORDER BY \"priority\" ASC, id ASC LIMIT 1");
    first.bindAll(write.scope.tenantId, write.scope.ownerKind, write.scope.ownerId);
    return first.step() && first.integer(0) == write.id;
}

} // namespace

WriteOptions MovementKindRules::posting(const ChangeAuthor &author)
{
    // A pay run marks the legs it pays.
    return { &author, { KindRule::Values, KindRule::Rights }, postingOperation,
        { "driverSettlementId", "coDriverSettlementId", "carrierSettlementId", "settlementDriverSkipped",
            "settlementCoDriverSkipped", "settlementCarrierSkipped", "settlementDriverInclude",
            "settlementCoDriverInclude", "settlementCarrierInclude", "payUnit" } };
}

namespace {

// What the dispatch and the service's own bookings of a leg set besides the
// movement form's fields: its route, status, places, dates and place among
// the order's legs.
const std::vector<std::string_view> movementKindRouteFields = { "miles", "tollDistance", "tollCost", "locked",
    "waypoints", "pointsDistance", "legs", "startWaypointId", "calculatedBy", "status", "truckId",
    "trailerId", "driverId", "coDriverId", "carrierId", "generalOrderID", "origin", "destination", "dateFrom",
    "dateTo", "splitDrop", "distance", "payUnit", "locationId", "locationEndId", "priority",
    "driverPayToOwnerId", "coDriverPayToOwnerId", "coordinatorId", "orderStopId", "orderStopEndId",
    "driverGroups", "milesPerState", "pointDistance", "polyline", "routeLocked", "waypointRows" };

} // namespace

WriteOptions MovementKindRules::dispatching(const ChangeAuthor &author)
{
    // A dispatch sets its legs' miles (as MeasuredMiles gives them), route,
    // places, dates and assets, under every rule of the leg.
    return { &author, {}, measuredOperation, movementKindRouteFields };
}

WriteOptions MovementKindRules::measured(const ChangeAuthor &author, std::vector<std::string_view> sets)
{
    return { &author, {}, measuredOperation, std::move(sets) };
}

WriteOptions MovementKindRules::booking(const ChangeAuthor &author)
{
    // The service's own legs: the road miles its map gives between the
    // stops, and what a roll back gives back of what the leg held.
    return { &author, { KindRule::Rights, KindRule::Locks }, {}, movementKindRouteFields };
}

bool MovementKindRules::mayChangeDriverPay(const Caller &caller)
{
    return caller.everything()
        || (caller.holds(driverPayViewRight)
            && (caller.holds(settlementsRight) || caller.holds(driverPayEditRight)));
}

bool MovementKindRules::settled(const nlohmann::json &movement, const char *settlement, const char *mark)
{
    return members::idOf(movement, settlement) != 0 && SettlementHold::locks(members::textOf(movement, mark));
}

nlohmann::json MovementKindRules::driverPayAsRead(RecordStore &store, const std::string &tenantId,
    const nlohmann::json &movement, const ListContext &context)
{
    nlohmann::json pay = nlohmann::json::object();
    const auto number = [](const nlohmann::json &record, const std::string &name) {
        return movementKindNumber(record.value(name, nlohmann::json()));
    };
    for (const auto &[prefix, driverKey] :
        { std::pair { "driver", "driverId" }, { "driver2", "coDriverId" } }) {
        const std::string method = std::string(prefix) + "PayMethod";
        const std::string value = std::string(prefix) + "PayValue";
        const std::string value2 = value + "2";
        const std::int64_t own = KindWrite::idOf(movement.value(method, nlohmann::json()), 0);
        if (own > 0) {
            pay[method] = own;
            pay[value] = number(movement, value);
            pay[value2] = number(movement, value2);
            continue;
        }
        std::optional<nlohmann::json> driver;
        if (const std::int64_t id = KindWrite::idOf(movement.value(driverKey, nlohmann::json()), 0); id > 0)
            driver = store.read({ &store.kinds().get("drivers"), tenantId, {}, 0 }, id, context);
        const nlohmann::json facts = driver.value_or(nlohmann::json::object());
        const nlohmann::json key = facts.value("payMethod", nlohmann::json());
        pay[method] = driverpay::payMethodNumber(key.is_string() ? key.get<std::string>() : std::string());
        pay[value] = number(facts, "payValue");
        pay[value2] = number(facts, "payValue2");
    }
    return pay;
}

nlohmann::json MovementKindRules::readFills(RecordStore &store, const ListScope &scope, std::int64_t id,
    const nlohmann::json &body, const ListContext &context) const
{
    const bool named = std::any_of(std::begin(movementKindDriverPay), std::end(movementKindDriverPay),
                           [&](const char *name) { return body.contains(name); })
        || std::any_of(std::begin(movementKindCoDriverPay), std::end(movementKindCoDriverPay),
            [&](const char *name) { return body.contains(name); });
    if (!named)
        return nlohmann::json::object();
    const auto movement = store.read(scope, id, context);
    return movement ? driverPayAsRead(store, scope.tenantId, *movement, context) : nlohmann::json::object();
}

void MovementKindRules::check(KindWrite &write)
{
    SettlementHold::check(write);
    if (write.runs(KindRule::Locks)) {
        movementKindCheckOrderOpen(write);
        movementKindCheckPayable(write);
    }
    if (write.removing() && write.runs(KindRule::Rights))
        movementKindCheckFinalData(write);
    if (write.removing()) {
        // A leg a settlement paid stays with it, on every road that deletes one.
        const nlohmann::json &stored = write.stored;
        if (write.runs(KindRule::Locks) && stored.is_object()
            && (settled(stored, "driverSettlementId", "settlementDriverSkipped")
                || settled(stored, "coDriverSettlementId", "settlementCoDriverSkipped")
                || settled(stored, "carrierSettlementId", "settlementCarrierSkipped")))
            throw HttpError(409, "A settlement already covers this movement: it stays.");
        return;
    }
    const nlohmann::json none = nlohmann::json::object();
    const nlohmann::json &stored = write.creating() ? none : write.stored;
    if (write.runs(KindRule::Values))
        movementKindValues(write);
    // A new leg is planned by its order's coordinator unless it names its own.
    if (write.creating() && write.scope.ownerKind == "orders" && write.scope.ownerId
        && members::idOf(write.body, "coordinatorId") == 0)
        if (const auto order
            = write.store.read({ write.store.kinds().find("orders"), write.scope.tenantId, {}, 0 },
                write.scope.ownerId, write.context);
            order && members::idOf(*order, "planningUserId") != 0)
            write.body["coordinatorId"] = members::idOf(*order, "planningUserId");
    if (write.runs(KindRule::Values))
        for (const char *field : movementKindServiceFields)
            if (write.creating() ? !write.valueOf(field).is_null() : write.changes(field))
                throw HttpError::forbidden(
                    std::string("The field \"") + field + "\" of movements is written by the service alone.");
    const bool grossPay = movementKindChangesNumber(write, "payUnit");
    if (write.runs(KindRule::Rights))
        movementKindCheckFinalData(write);
    if (write.runs(KindRule::Rights)) {
        if (write.operation != measuredOperation && movementKindChangesNumber(write, "distance")
            && !write.holds(editDistanceRight))
            throw HttpError::forbidden("You have no right to edit distances.");
        if (grossPay && !write.holds(OrderRules::editGrossPayRight))
            throw HttpError::forbidden("You have no right to edit the gross pay.");
        if ((movementKindChangesAny(write, movementKindDriverPay)
                || movementKindChangesAny(write, movementKindCoDriverPay))
            && !write.administrator() && !mayChangeDriverPay(write.caller))
            throw HttpError::forbidden(driverPayRefusal);
    }
    if (!write.runs(KindRule::Locks) || write.creating())
        return;
    // A loaded leg runs from its pickup, a later one from where the one
    // before it ends: only the first empty leg's origin is the user's.
    if (write.body.contains("locationId")
        && members::idOf(write.body, "locationId") != members::idOf(stored, "locationId")
        && (members::textOf(stored, "status") == "Loaded" || !movementKindFirst(write)))
        throw HttpError(409, "The origin of this movement cannot be changed.");
    const bool driverSettled = settled(stored, "driverSettlementId", "settlementDriverSkipped");
    const bool coDriverSettled = settled(stored, "coDriverSettlementId", "settlementCoDriverSkipped");
    const bool carrierSettled = settled(stored, "carrierSettlementId", "settlementCarrierSkipped");
    const auto changesKey = [&](const char *field) {
        return write.body.contains(field) && members::idOf(write.body, field) != members::idOf(stored, field);
    };
    if ((changesKey("driverId") && driverSettled) || (changesKey("coDriverId") && coDriverSettled)
        || (changesKey("carrierId") && carrierSettled))
        throw HttpError(409, "A settlement already covers this movement: its drivers and carrier stay.");
    if (grossPay && (driverSettled || coDriverSettled || carrierSettled))
        throw HttpError(409, "A settlement already covers this movement: its gross pay stays.");
    if ((movementKindChangesAny(write, movementKindDriverPay) && driverSettled)
        || (movementKindChangesAny(write, movementKindCoDriverPay) && coDriverSettled))
        throw HttpError(409, "A settlement already covers this driver's pay on the movement.");
}

} // namespace localserver
