#include "orders/OrderKindRules.h"

#include "gate/Caller.h"
#include "http/HttpError.h"
#include "orders/JsonMembers.h"
#include "orders/OrderJson.h"
#include "orders/OrderMiles.h"
#include "orders/OrderPaidTrip.h"
#include "orders/OrderPlaces.h"
#include "orders/OrderRules.h"
#include "orders/OrderTotals.h"
#include "orders/StopKindRules.h"
#include "records/FieldDomainCheck.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"
#include "users/StaffAccounts.h"

#include <algorithm>
#include <iterator>

namespace localserver {
namespace {

using members::flagOf;
using members::idOf;
using members::textOf;

// What an action books on an order whatever its state: the scheduled job
// that will mail its invoice (a Paid order's invoice is mailed too).
constexpr const char *orderKindBookkeeping[] = { "scheduledJobID", "scheduledDate" };

// Whether an action's write changes nothing but what orderKindBookkeeping names.
bool orderKindBooksOnly(const KindWrite &write)
{
    if (write.plain())
        return false;
    bool books = false;
    for (const auto &[name, value] : write.body.items()) {
        (void)value;
        const bool booked = std::find(std::begin(orderKindBookkeeping), std::end(orderKindBookkeeping), name)
            != std::end(orderKindBookkeeping);
        if (!booked && write.changes(name))
            return false;
        books = books || booked;
    }
    return books;
}

// What the order's own stops follow.
constexpr const char *orderKindPlaceFields[] = { "pickupId", "deliveryLocationId", "shipperDateFrom",
    "shipperDateTo", "consigneeDateFrom", "consigneeDateTo" };

// An order's groups are kept with their names, [{"id", "name"}], each a
// group of the company; null is none.
void orderKindNameGroups(KindWrite &write)
{
    for (const auto &[member, kind] :
        { std::pair { "orderGroups", "order-groups" }, std::pair { "driverGroups", "driver-groups" } }) {
        const auto it = write.body.find(member);
        // (The groups the order holds already are no change of them: saved
        // as read, they stay, whatever an older write left there.)
        if (it == write.body.end() || (!write.creating() && !write.changes(member)))
            continue;
        if (!it->is_null() && !it->is_array())
            throw HttpError::badRequest(std::string("Unknown group in \"") + member + "\".");
        const RecordKind *groups = write.store.kinds().find(kind);
        nlohmann::json named = nlohmann::json::array();
        for (const auto &group : it->is_array() ? *it : nlohmann::json::array()) {
            const nlohmann::json id
                = group.is_object() ? group.value("id", nlohmann::json()) : nlohmann::json();
            const auto record = id.is_number_integer() && id.get<std::int64_t>() > 0 && groups
                ? write.store.read(
                    { groups, write.scope.tenantId, {}, 0 }, id.get<std::int64_t>(), write.context)
                : std::nullopt;
            if (!record)
                throw HttpError::badRequest(std::string("Unknown group in \"") + member + "\".");
            named.push_back({ { "id", id }, { "name", record->value("name", nlohmann::json()) } });
        }
        *it = named;
    }
}

void orderKindCheckNew(KindWrite &write)
{
    nlohmann::json &body = write.body;
    if (write.runs(KindRule::Values))
        OrderRules::checkKeys(body);
    if (write.runs(KindRule::Steps))
        OrderRules::checkNewStatus(body);
    if (body.contains("statusChangeDate") && body["statusChangeDate"] == "NOW()")
        body["statusChangeDate"] = write.now();
    if (!body.contains("orderNumber"))
        body["orderNumber"] = "new";
    // Who entered it: the staff user record of whoever is signed in (none
    // for the service's own staff). The program sends the record it holds
    // for the signed-in user; another user's is refused.
    const std::int64_t staff
        = StaffAccounts::recordOf(write.store.database(), write.scope.tenantId, write.author.userId);
    const nlohmann::json author = staff ? nlohmann::json(staff) : nlohmann::json();
    if (const auto given = body.find("createdBy"); given != body.end() && !given->is_null()
        && !(given->is_string() && given->get_ref<const std::string &>().empty())
        && orderjson::idOf(*given) != staff)
        throw HttpError::forbidden("The field \"createdBy\" of orders is written by the service alone.");
    body["createdBy"] = author;
}

// A write that marks the order dispatched or rolls a TONU order back.
void orderKindCheckDispatchAndTonu(KindWrite &write)
{
    const nlohmann::json &stored = write.stored;
    const nlohmann::json &body = write.body;
    const std::string status = textOf(stored, "status");
    if (write.runs(KindRule::Steps) && flagOf(body, "dispatched") && !flagOf(stored, "dispatched")) {
        if (status == "Unassigned")
            throw HttpError(409, "An Unassigned order cannot be dispatched.");
        if (!idOf(stored, "driverId") && !idOf(stored, "coDriverId"))
            throw HttpError(409, "The order has no driver to dispatch.");
    }
    const auto wanted = body.find("status");
    if (status == "TONU" && wanted != body.end() && wanted->is_string() && *wanted != status) {
        if (write.runs(KindRule::Steps) && *wanted != "Unassigned" && *wanted != "Assigned"
            && *wanted != "InProgress")
            throw HttpError(409, "A TONU order is rolled back to Unassigned, Assigned or In Progress only.");
        if (write.runs(KindRule::Rights) && !write.holds(OrderKindRules::rollBackRight))
            throw HttpError::forbidden("You may not roll back orders.");
    }
}

// The steps of the actions that move an order along its trip: the dispatch
// of its stops and the roll back of the latest one.
void orderKindCheckActionStep(const KindWrite &write)
{
    const std::string current = textOf(write.stored, "status");
    const auto wanted = write.body.find("status");
    const bool runs = current == "Assigned" || current == "InProgress" || current == "Delivered";
    if (write.operation == OrderKindRules::bidOperation) {
        const bool assigns = current == "Unassigned" && wanted != write.body.end() && *wanted == "Assigned";
        const bool unassigns = current == "Assigned" && wanted != write.body.end() && *wanted == "Unassigned";
        if (wanted != write.body.end() && !assigns && !unassigns)
            throw HttpError(409, "The bids of an order that is " + current + " no longer change it.");
    } else if (write.operation == StopKindRules::dispatchAction) {
        if (!runs || (wanted != write.body.end() && *wanted != "InProgress"))
            throw HttpError(409, "An order that is " + current + " cannot be dispatched.");
    } else if (!runs || (wanted != write.body.end() && *wanted != "Assigned" && *wanted != "InProgress")) {
        throw HttpError(409, "A stop of an order that is " + current + " cannot be rolled back.");
    }
}

void orderKindCheckActionRights(const KindWrite &write)
{
    if (write.administrator())
        return;
    if (write.operation == StopKindRules::dispatchAction && !write.holds(StopKindRules::dispatchRight))
        throw HttpError::forbidden("You do not have permission to perform the action");
    if (write.operation == StopKindRules::rollBackAction && !write.holds(OrderKindRules::rollBackRight))
        throw HttpError::forbidden("You may not roll back orders.");
}

void orderKindCheckUpdate(KindWrite &write)
{
    nlohmann::json &body = write.body;
    // Who entered it stays who entered it.
    if (write.changes("createdBy") && orderjson::idOf(body["createdBy"]) != idOf(write.stored, "createdBy"))
        throw HttpError::forbidden("The field \"createdBy\" of orders is written by the service alone.");
    const bool trip = write.operation == StopKindRules::dispatchAction
        || write.operation == StopKindRules::rollBackAction;
    const bool stepped = trip || write.operation == OrderKindRules::bidOperation;
    if (trip && write.runs(KindRule::Rights))
        orderKindCheckActionRights(write);
    orderKindCheckDispatchAndTonu(write);
    const bool unvoids
        = write.operation == OrderKindRules::rollBackOperation && textOf(write.stored, "status") == "Void";
    if (write.runs(KindRule::Locks) && !unvoids && !orderKindBooksOnly(write))
        OrderRules::checkOpen(write.stored);
    if (body.contains("statusChangeDate") && body["statusChangeDate"] == "NOW()")
        body["statusChangeDate"] = write.now();
    if (write.runs(KindRule::Steps)) {
        if (stepped)
            orderKindCheckActionStep(write);
        else
            OrderRules::checkStep(write.stored, body);
    }
    if (write.runs(KindRule::Values))
        OrderRules::checkKeys(body);
    // General or a suborder is what the order was made as (its LTL loads
    // make their suborders): a user's write sends it back as it is.
    if (write.runs(KindRule::Rights) && write.changes("type"))
        throw HttpError(409, "The field \"type\" of an order is set when the order is made: it stays "
                + (textOf(write.stored, "type").empty() ? std::string("None") : textOf(write.stored, "type")) + ".");
    if (write.runs(KindRule::Rights))
        OrderRules::checkRights(write.stored, body, write.caller);
}

} // namespace

namespace {
// What an order's actions set of it: its status and step dates, its assets
// (connect, dispatch, bids), its LTL load, hold, TONU and tracking, a
// scheduled job's link and date.
const std::vector<std::string_view> orderKindActionFields = { "status", "statusChangeDate", "dispatched",
    "truckId", "driverId", "coDriverId", "trailerId", "carrierId", "generalOrderId", "holdReason", "hold",
    "tonu", "macropoint", "trackingId", "trackingLink", "startTracking", "endTracking", "invoiceNumber",
    "emailSentDate", "scheduledJobID", "scheduledDate", "factoringScheduledDate", "deliveredAt",
    "startPointDate", "startPointLocationId", "userName", "issuedBy", "dueDate", "qBInvoiceRefDate" };
} // namespace

WriteOptions OrderKindRules::action(const ChangeAuthor &author, std::string_view operation)
{
    return { &author, { KindRule::Steps, KindRule::Rights, KindRule::History }, operation,
        orderKindActionFields };
}

WriteOptions OrderKindRules::dispatching(const ChangeAuthor &author)
{
    // The dispatch takes the route the planner saved over; its roll back
    // gives it back.
    WriteOptions options { &author, {}, StopKindRules::dispatchAction, orderKindActionFields };
    options.sets.push_back("preplanningRoutes");
    return options;
}

WriteOptions OrderKindRules::rollingBack(const ChangeAuthor &author)
{
    WriteOptions options { &author, { KindRule::History }, StopKindRules::rollBackAction,
        orderKindActionFields };
    options.sets.push_back("preplanningRoutes");
    return options;
}

WriteOptions OrderKindRules::biddingOn(const ChangeAuthor &author)
{
    // The bid's price goes through the order's gross pay, with its right.
    return { &author, { KindRule::History }, bidOperation, { "status", "carrierId", "statusChangeDate" } };
}

namespace {

// An order's stored miles, none counting as 0.
double orderKindMiles(const nlohmann::json &stored, const char *name)
{
    const nlohmann::json value = stored.is_object() ? stored.value(name, nlohmann::json()) : nlohmann::json();
    return value.is_number() ? value.get<double>() : 0;
}

} // namespace

void OrderKindRules::requireMilesUnchanged(
    const RecordKind &kind, const nlohmann::json &body, const nlohmann::json &stored)
{
    if (!body.is_object() || !stored.is_object())
        return;
    nlohmann::json given = nlohmann::json::object();
    for (const char *miles : { "emptyMiles", "loadedMiles" })
        if (body.contains(miles))
            given[miles] = body[miles];
    fielddomain::checkDomains(kind, given, stored);
    for (const char *miles : { "emptyMiles", "loadedMiles" })
        if (const auto sent = body.find(miles); sent != body.end()
            && (sent->is_number() ? sent->get<double>() : 0.0) != orderKindMiles(stored, miles))
            throw HttpError::forbidden(std::string("The field \"") + miles
                + "\" of orders is written by the service alone: it is counted from the order's stops.");
}

void OrderKindRules::check(KindWrite &write)
{
    // An order goes only where the same user's write of it would pass: a
    // closed order not at all, a final one with the right to change its
    // rate and billing, each with that write's sentence. What goes with it
    // meets its own rules besides (its legs, stops and charges).
    if (write.removing()) {
        if (write.runs(KindRule::Locks))
            OrderRules::checkOpen(write.stored);
        if (write.runs(KindRule::Rights))
            OrderRules::requireFinalRight(write.stored, write.caller);
        return;
    }
    if (write.runs(KindRule::Values))
        orderKindNameGroups(write);
    if (write.creating())
        orderKindCheckNew(write);
    else
        orderKindCheckUpdate(write);
    // A trip a settlement has paid is not undone, and so not paid again.
    OrderPaidTrip::check(write);
    // The miles are the service's to compute (a new order's are counted).
    if (!write.creating())
        requireMilesUnchanged(*write.scope.kind, write.body, write.stored);
    write.body.erase("emptyMiles");
    write.body.erase("loadedMiles");
}

void OrderKindRules::stored(const KindWrite &write)
{
    if (write.removing())
        return;
    RecordStore &store = write.store;
    if (write.creating() && write.body.value("orderNumber", nlohmann::json()) == "new")
        store.update(write.scope, write.id, { { "orderNumber", std::to_string(write.id) } }, write.context);
    if (write.runs(KindRule::Figures)) {
        bool places = write.creating();
        for (const char *field : orderKindPlaceFields)
            places = places || write.body.contains(field);
        if (places)
            followStops(write, store.read(write.scope, write.id, write.context).value_or(nlohmann::json()));
        recount(store, write.scope, write.id, write.context);
    }
    if (write.runs(KindRule::History)) {
        const ListScope history { store.kinds().findOwned(*write.scope.kind, "history"), write.scope.tenantId,
            "orders", write.id };
        const nlohmann::json before = write.creating() ? nlohmann::json() : write.stored;
        for (const auto &entry : OrderRules::historyOf(before, write.body)) {
            // An operation writes its own line of what it did, the status it
            // steps to with it (a dispatch is no roll back): the order adds
            // only those of the other fields it changed.
            if (!write.plain() && (entry.action == "InfoSent" || entry.action == "OrderRollBack"))
                continue;
            store.create(history,
                { { "date", write.now() },
                    { "userId",
                        write.author.userId ? nlohmann::json(write.author.userId) : nlohmann::json() },
                    { "action", entry.action }, { "comment", entry.comment } },
                write.context);
        }
    }
}

void OrderKindRules::followStops(const KindWrite &write, const nlohmann::json &o)
{
    RecordStore &store = write.store;
    const RecordKind *stopsKind = store.kinds().findOwned(*write.scope.kind, "stops");
    const ListScope stops { stopsKind, write.scope.tenantId, "orders", write.id };
    const auto follow = [&](const char *type, const char *location, const char *from, const char *to,
                            std::int64_t priority) {
        const nlohmann::json locationId = o.value(location, nlohmann::json());
        ListRequest request;
        request.search = { { "type", { { "$eq", type } } } };
        const auto rows = queryRows(store, stops, request, write.context);
        nlohmann::json values = { { "locationId", idOf(o, location) ? locationId : nlohmann::json() },
            { "scheduledDateFrom", o.value(from, nlohmann::json()) },
            { "scheduledDateTo", o.value(to, nlohmann::json()) } };
        if (rows.empty()) {
            if (!idOf(o, location))
                return;
            values["type"] = type;
            values["priority"] = priority;
            store.create(stops, values, write.context);
        } else {
            store.update(stops, idOf(rows.front(), "id"), values, write.context);
        }
    };
    follow("OrderPickup", "pickupId", "shipperDateFrom", "shipperDateTo", 0);
    follow("OrderDelivery", "deliveryLocationId", "consigneeDateFrom", "consigneeDateTo", 1000000);
}

void OrderKindRules::recount(
    RecordStore &store, const ListScope &orders, std::int64_t id, const ListContext &context)
{
    OrderMiles::update(store, orders, id, context);
    OrderPlaces::update(store, orders, id, context);
    OrderTotals::update(store, orders, id, context);
}

} // namespace localserver
