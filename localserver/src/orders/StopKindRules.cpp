/*
 * Decides which writes to the stops of an order are allowed and carries their effects over to the
 * order. check() judges a write against the stored stop and its order and refuses it by throwing
 * an HttpError; stored() works on the stop as the store then holds it, copies its place and dates
 * to the order, has the order recounted and may add a history line. Which parts run depends on the
 * write's KindRule set and its operation name, both of which come from the WriteOptions built here
 * for dispatching, rolling back, appointments, clearing and linking. Stops whose owner is not an
 * order pass through both untouched.
 */
#include "orders/StopKindRules.h"

#include "http/HttpError.h"
#include "orders/JsonMembers.h"
#include "orders/OrderKindRules.h"
#include "orders/OrderRules.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"
#include "util/DateTimeText.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace localserver {
namespace {

using members::idOf;
using members::textOf;

// The values a write may give "status". Two of them, "Dispatched" and "CheckedIn", count as sent
// in dispatched().
constexpr std::array<const char *, 4> stopKindStatusKeys
    = { "InProgress", "Dispatched", "Available", "CheckedIn" };
// The order statuses in which its stop page is read-only.
constexpr std::array<const char *, 6> stopKindLockedStatuses
    = { "Invoiced", "Completed", "ReadyToBill", "PartiallyPaid", "Paid", "Void" };
// What links a stop to other records: set by the actions that book them.
constexpr std::array<const char *, 3> stopKindServiceFields
    = { "ltlOrderId", "pairedStopId", "tenderStopId" };
// What moves the order with its own pickup or delivery stop.
constexpr std::array<const char *, 4> stopKindPlaceFields
    = { "type", "locationId", "scheduledDateFrom", "scheduledDateTo" };

bool stopKindIsLtl(const std::string &type)
{
    return type == "LTLPickup" || type == "LTLDelivery";
}

// Anything but text gives nullopt, so a null or missing time has no instant and callers must
// handle that case.
std::optional<std::int64_t> stopKindInstant(const nlohmann::json &value)
{
    if (!value.is_string())
        return std::nullopt;
    return datetime::parseDateTime(value.get<std::string>(), 0);
}

// Whether the write names another time than the stored one for the field
// (the same instant in another spelling is no change).
bool stopKindChangesTime(const KindWrite &write, const char *field)
{
    // A field the body does not name stays as it is.
    const auto it = write.body.find(field);
    if (it == write.body.end())
        return false;
    // A new stop has no stored record, so its earlier time is null and a time given at creation
    // counts as a change.
    const nlohmann::json before
        = write.stored.is_object() ? write.stored.value(field, nlohmann::json()) : nlohmann::json();
    // With a null on either side there are no instants to compare: null to a time or a time to
    // null is a change, null to null is not.
    if (it->is_null() || before.is_null())
        return it->is_null() != before.is_null();
    const auto now = stopKindInstant(*it);
    const auto then = stopKindInstant(before);
    // Text that cannot be read as a time counts as a change, even when both sides hold the same
    // text, so the checks behind it are not skipped.
    return !now || !then || *now != *then;
}

// 400 when the window the two fields hold ends before it starts.
void stopKindCheckWindow(
    const KindWrite &write, const char *from, const char *to, const std::string &sentence)
{
    // A write that names neither end is let through, so a stop can still be saved for other fields
    // whatever window it has stored.
    if (!write.body.contains(from) && !write.body.contains(to))
        return;
    const auto start = stopKindInstant(write.valueOf(from));
    const auto end = stopKindInstant(write.valueOf(to));
    // An end equal to the start passes, as does a window with one end missing or unreadable.
    if (start && end && *end < *start)
        throw HttpError::badRequest(sentence);
}

// Orders stand at the top level, so the scope has the stop's tenant but no owner.
ListScope stopKindOrders(const KindWrite &write)
{
    return { write.store.kinds().find("orders"), write.scope.tenantId, {}, 0 };
}

// Tests the form of the values the body names. A "type" or "status" that is present but null is
// refused, since it is no text; one left out is not looked at.
void stopKindCheckValues(const KindWrite &write)
{
    const nlohmann::json &body = write.body;
    if (const auto it = body.find("type");
        it != body.end() && !(it->is_string() && StopKindRules::isTypeKey(it->get<std::string>())))
        throw HttpError::badRequest("\"type\" must be a stop type key such as \"Pickup\".");
    if (const auto it = body.find("status");
        it != body.end() && !(it->is_string() && StopKindRules::isStatusKey(it->get<std::string>())))
        throw HttpError::badRequest("\"status\" must be a stop status key such as \"InProgress\".");
    // Judges numbers alone; a value of another type passes this line.
    if (const auto it = body.find("priority"); it != body.end() && it->is_number() && it->get<double>() < 0)
        throw HttpError::badRequest("\"priority\" must not be negative.");
    stopKindCheckWindow(
        write, "scheduledDateFrom", "scheduledDateTo", "The stop's window ends before it starts.");
    stopKindCheckWindow(write, "actualDateFrom", "actualDateTo", "Departure can't be earlier than arrival");
    // On creation these fields must be null. On an update they may be sent back as stored, so a
    // client can save the whole record it has read.
    for (const char *field : stopKindServiceFields) {
        if (write.creating() ? !write.valueOf(field).is_null() : write.changes(field))
            throw HttpError::forbidden(
                std::string("The field \"") + field + "\" of stops is written by the service alone.");
    }
}

// Answers 409 when the state of the order or of the stop forbids the change. The order's status
// comes first, because it also bars new stops; the tests after it need a stored stop.
void stopKindCheckLocks(const KindWrite &write, const nlohmann::json &stored, const std::string &orderStatus)
{
    if (!StopKindRules::editableIn(orderStatus))
        throw HttpError(
            409, "The order is " + orderStatus + " and its stops can no longer be added or changed.");
    if (write.creating())
        return;
    // Dispatch and roll back also work on LTL stops, which other changes must not touch.
    const bool ownAction = write.operation == StopKindRules::dispatchAction
        || write.operation == StopKindRules::rollBackAction;
    // Looks at the stored type, so a write cannot get past the lock by naming another type in its
    // body.
    if (!ownAction && stopKindIsLtl(textOf(stored, "type")))
        throw HttpError(409, "This stop belongs to an LTL order: change it there.");
    // The stored status counts here too: a write that sets another status along with a new
    // location is still refused.
    if (textOf(stored, "status") == "Dispatched" && (write.changes("type") || write.changes("locationId")))
        throw HttpError(409, "The stop is dispatched: its type and location cannot be changed.");
}

// The stops of the order in their sequence.
std::vector<nlohmann::json> stopKindSiblings(const KindWrite &write)
{
    // The id settles the order of stops with equal priority, so that which stop is "later" does
    // not vary between calls. The callers read just the id and status.
    ListRequest request;
    request.fields = { "id", "status" };
    request.sort = { { "priority", false }, { "id", false } };
    return queryRows(write.store, write.scope, request, write.context);
}

// Keeps dispatch and roll back in their sequence: a stop is not dispatched twice, and stops are
// rolled back from the last one sent towards the first.
void stopKindCheckSteps(const KindWrite &write, const nlohmann::json &stored, const std::string &orderStatus)
{
    if (write.operation == StopKindRules::dispatchAction && !write.creating()
        && textOf(stored, "status") == "Dispatched")
        throw HttpError(409, "Stop " + std::to_string(write.id) + " is dispatched already.");
    // The tests below concern rolling back a stop that exists.
    if (write.operation != StopKindRules::rollBackAction || write.creating())
        return;
    if (orderStatus != "Assigned" && orderStatus != "InProgress" && orderStatus != "Delivered")
        throw HttpError(409, "A stop of an order that is " + orderStatus + " cannot be rolled back.");
    if (!StopKindRules::dispatched(stored))
        throw HttpError(409, "The stop has not been dispatched.");
    const auto stops = stopKindSiblings(write);
    const auto at = std::find_if(
        stops.begin(), stops.end(), [&](const nlohmann::json &stop) { return idOf(stop, "id") == write.id; });
    // With stops 1 and 2 dispatched and 3 available, rolling back 1 is refused because of 2, while
    // 2 may go and then 1. The test against end() has to come first, since at + 1 is not valid
    // there.
    if (at != stops.end() && std::any_of(at + 1, stops.end(), StopKindRules::dispatched))
        throw HttpError(409, "Roll back the later stops first");
}

// Answers 403 when the caller lacks the right for what the write changes: one right for pay,
// another for sending a stop or setting its actual times. Administrators pass.
void stopKindCheckRights(const KindWrite &write)
{
    if (write.administrator())
        return;
    // Null and missing count as 0, so sending 0 or null for a stop without pay needs no right,
    // while null over a stored 150 does. A value that is neither a number nor null always counts
    // as a change.
    const auto changesNumber = [&](const char *field) {
        const auto it = write.body.find(field);
        if (it == write.body.end())
            return false;
        const nlohmann::json before = write.creating() || !write.stored.is_object()
            ? nlohmann::json()
            : write.stored.value(field, nlohmann::json());
        const double now = it->is_number() ? it->get<double>() : 0.0;
        const double then = before.is_number() ? before.get<double>() : 0.0;
        return now != then || (!it->is_number() && !it->is_null());
    };
    // A drop's pay is the gross pay of its LTL load: the same right.
    if ((changesNumber("payUnit") || changesNumber("dropPayUnit"))
        && !write.holds(OrderRules::editGrossPayRight))
        throw HttpError::forbidden("You may not change the gross pay of this stop.");
    const bool sent = write.changes("status") && write.valueOf("status") == "Dispatched";
    // Setting an actual time asks for the dispatch right; emptying one does not.
    const auto timed = [&](const char *field) {
        return !write.valueOf(field).is_null() && stopKindChangesTime(write, field);
    };
    if ((sent || timed("actualDateFrom") || timed("actualDateTo"))
        && !write.holds(StopKindRules::dispatchRight))
        throw HttpError::forbidden("You do not have permission to perform the action");
}

// Adds a line to the history of the stop's order, not of the stop itself. Without a history kind
// under orders it does nothing.
void stopKindWriteHistory(const KindWrite &write, const std::string &action, const std::string &comment)
{
    RecordStore &store = write.store;
    const RecordKind *orders = store.kinds().find("orders");
    const RecordKind *kind = orders ? store.kinds().findOwned(*orders, "history") : nullptr;
    if (!kind)
        return;
    // Holds more names than the history kind may have; the loop below keeps those it knows. The
    // text is there as both "comment" and "description", and a user id of 0 becomes null.
    const nlohmann::json wanted = { { "action", action }, { "comment", comment }, { "description", comment },
        { "userId", write.author.userId ? nlohmann::json(write.author.userId) : nlohmann::json() },
        { "userEmail", write.author.email }, { "date", write.now() } };
    nlohmann::json line = nlohmann::json::object();
    for (const auto &[name, value] : wanted.items())
        if (kind->field(name))
            line[name] = value;
    store.create({ kind, write.scope.tenantId, "orders", write.scope.ownerId }, line, write.context);
}

} // namespace

// Passes on the address of `author`, as the other builders here do, so the author must outlive the
// options.
WriteOptions StopKindRules::dispatching(const ChangeAuthor &author)
{
    // What a dispatch records on its stops besides the list's choices.
    return { &author, {}, dispatchAction,
        { "locationPointId", "locationPointDate", "dropTrailerId", "pickupTrailerId", "milesToNextStop",
            "locked", "ediUpdated", "enableLocationUpdate", "priority" } };
}

// The operation name does much of the work: check() asks for the roll back right,
// stopKindCheckSteps() applies the last-first order, and the LTL lock lets the write through.
WriteOptions StopKindRules::rollingBack(const ChangeAuthor &author)
{
    return { &author, {}, rollBackAction,
        { "locationPointId", "locationPointDate", "dropTrailerId", "pickupTrailerId", "milesToNextStop",
            "locked" } };
}

// This operation is not one the LTL lock makes room for, so a changed appointment on an LTL stop
// is refused.
WriteOptions StopKindRules::appointment(const ChangeAuthor &author)
{
    return { &author, {}, appointmentAction };
}

// Names Locks, the rule under which closed orders, LTL stops and dispatched stops refuse changes.
WriteOptions StopKindRules::clearing(const ChangeAuthor &author)
{
    return { &author, { KindRule::Locks }, clearAction,
        { "locationPointId", "locationPointDate", "dropTrailerId", "pickupTrailerId", "milesToNextStop",
            "locked" } };
}

// Names Values, the rule under which stopKindCheckValues() refuses "ltlOrderId" and
// "pairedStopId", the very fields this write sets.
WriteOptions StopKindRules::linking(const ChangeAuthor &author)
{
    // An LTL order's stops, linked to it and to their pair.
    return { &author, { KindRule::Values }, {}, { "ltlOrderId", "pairedStopId", "priority" } };
}

bool StopKindRules::isTypeKey(const std::string &key)
{
    // The match is exact, case included: "pickup" is not "Pickup".
    return std::find(typeKeys.begin(), typeKeys.end(), key) != typeKeys.end();
}

bool StopKindRules::isStatusKey(const std::string &key)
{
    return std::find(stopKindStatusKeys.begin(), stopKindStatusKeys.end(), key) != stopKindStatusKeys.end();
}

// Lists what is locked rather than what is open, so an empty or unknown status counts as editable.
bool StopKindRules::editableIn(const std::string &orderStatus)
{
    return std::find(stopKindLockedStatuses.begin(), stopKindLockedStatuses.end(), orderStatus)
        == stopKindLockedStatuses.end();
}

bool StopKindRules::dispatched(const nlohmann::json &stop)
{
    // "InProgress" is no step of the stop's own: the client shows a stop
    // not yet sent as available or in progress by its order's status, and
    // saves it as "InProgress" either way.
    const std::string status = textOf(stop, "status");
    return status == "Dispatched" || status == "CheckedIn";
}

// The order of the tests decides which answer a caller gets: a missing order (404), bad values
// (400), the right to roll back (403), locks and steps (409), then the remaining rights (403).
void StopKindRules::check(KindWrite &write)
{
    if (write.scope.ownerKind != "orders" || !write.scope.ownerId)
        return;
    if (write.removing()) {
        // A stop goes only from an order whose stops still change (the
        // stops tab's delete, the removal of an LTL order): a closed order
        // answers as its own write does.
        if (!write.runs(KindRule::Locks))
            return;
        // When the order cannot be read there is no status to protect, and the removal goes ahead.
        const auto order = write.store.read(stopKindOrders(write), write.scope.ownerId, write.context);
        const std::string orderStatus = order ? textOf(*order, "status") : std::string();
        if (order)
            OrderRules::checkOpen(*order);
        if (order && !StopKindRules::editableIn(orderStatus))
            throw HttpError(409, "The order is " + orderStatus + " and its stops can no longer be deleted.");
        return;
    }
    // Gives the reference below an object to bind to, so the checks read an empty stop instead of
    // null when there is no stored one. It must live as long as `stored`.
    const nlohmann::json none = nlohmann::json::object();
    const nlohmann::json &stored = write.creating() || !write.stored.is_object() ? none : write.stored;
    const auto order = write.store.read(stopKindOrders(write), write.scope.ownerId, write.context);
    if (!order)
        throw HttpError::notFound("No orders record " + std::to_string(write.scope.ownerId) + ".");
    const std::string orderStatus = textOf(*order, "status");
    if (write.runs(KindRule::Values))
        stopKindCheckValues(write);
    // Comes before locks and steps, so a caller without the right gets 403 whatever state the stop
    // is in.
    if (write.runs(KindRule::Rights) && write.operation == rollBackAction && !write.administrator()
        && !write.holds(OrderKindRules::rollBackRight))
        throw HttpError::forbidden("You may not roll back orders.");
    // A stop saved as it is stored changes nothing its order's lock keeps.
    const bool unchanged = write.changesNothing();
    if (write.runs(KindRule::Locks) && !unchanged)
        stopKindCheckLocks(write, stored, orderStatus);
    // Runs for unchanged writes too: dispatching a dispatched stop gets its 409 even if no field
    // would differ.
    if (write.runs(KindRule::Steps))
        stopKindCheckSteps(write, stored, orderStatus);
    if (write.runs(KindRule::Rights))
        stopKindCheckRights(write);
    // What still moves under a final order (its stops' order) moves with the
    // right to edit its final data, as every record under it.
    if (write.runs(KindRule::Rights) && !write.administrator() && !unchanged
        && write.operation != rollBackAction && write.operation != dispatchAction)
        OrderRules::requireFinalData(*order, write.caller, "stops");
}

// Brings the order in line with a stop that was created, changed or removed. A removed stop leaves
// the order's place and dates alone but still has it recounted.
void StopKindRules::stored(const KindWrite &write)
{
    if (write.scope.ownerKind != "orders" || !write.scope.ownerId)
        return;
    RecordStore &store = write.store;
    const ListScope orders = stopKindOrders(write);
    // A stop goes with its order: nothing follows an order that is gone.
    if (!store.exists(orders, write.scope.ownerId))
        return;
    if (write.runs(KindRule::Figures)) {
        if (!write.removing()) {
            // A body that names a place field is enough, whether or not its value differs.
            bool moved = write.creating();
            for (const char *field : stopKindPlaceFields)
                moved = moved || write.body.contains(field);
            // Reads the stop back because the body may hold one field alone: with just
            // "scheduledDateTo" there would be no type for followOrder() to go by.
            if (moved)
                if (const auto stop = store.read(write.scope, write.id, write.context))
                    followOrder(store, orders, write.scope.ownerId, *stop, write.context);
        }
        // Comes after followOrder(), so the recount finds the order with its new place and dates.
        OrderKindRules::recount(store, orders, write.scope.ownerId, write.context);
    }
    // The actions write their own account of what they did.
    if (write.runs(KindRule::History) && write.plain() && !write.creating() && !write.removing()
        && (stopKindChangesTime(write, "actualDateFrom") || stopKindChangesTime(write, "actualDateTo")))
        stopKindWriteHistory(write, "CheckInCheckOutTimeEdit",
            "Stop " + std::to_string(write.id) + " arrival or departure changed");
}

// Copies place and window of the order's own pickup or delivery stop to the order; other stop
// types change nothing. `orders` must carry its kind, and `stop` must be the full record, since a
// member it lacks is written to the order as null.
void StopKindRules::followOrder(RecordStore &store, const ListScope &orders, std::int64_t orderId,
    const nlohmann::json &stop, const ListContext &context)
{
    const std::string type = textOf(stop, "type");
    if (type != "OrderPickup" && type != "OrderDelivery")
        return;
    const bool pickup = type == "OrderPickup";
    const RecordKind &kind = *orders.kind;
    // Pairs a stop field with the order fields that may take it, in order of preference. For an
    // "OrderPickup" at location 12, "pickupId" gets the 12 if it is a stored field, else
    // "pickupLocationId" is tried.
    const std::pair<const char *, std::vector<const char *>> links[] = {
        { "locationId",
            pickup ? std::vector<const char *> { "pickupId", "pickupLocationId" }
                   : std::vector<const char *> { "deliveryId", "deliveryLocationId" } },
        { "scheduledDateFrom", { pickup ? "pickupFrom" : "deliveryFrom" } },
        { "scheduledDateTo", { pickup ? "pickupTo" : "deliveryTo" } },
    };
    nlohmann::json fields = nlohmann::json::object();
    // A stored field of the order, not one its lists only describe.
    for (const auto &[from, targets] : links)
        for (const char *name : targets)
            if (const FieldSpec *field = kind.field(name); field && !field->listed) {
                // Emptying the field on the stop empties it on the order as well. The break keeps
                // the value from going into a second name.
                fields[name] = stop.value(from, nlohmann::json());
                break;
            }
    // The shipper and consignee dates the order page edits.
    const std::pair<const char *, const char *> dates[] = {
        { "scheduledDateFrom", pickup ? "shipperDateFrom" : "consigneeDateFrom" },
        { "scheduledDateTo", pickup ? "shipperDateTo" : "consigneeDateTo" },
    };
    // These come on top of the links above: one scheduled start can fill both "pickupFrom" and
    // "shipperDateFrom".
    for (const auto &[from, name] : dates)
        if (kind.field(name))
            fields[name] = stop.value(from, nlohmann::json());
    // With none of the names known to the kind there is nothing to write, and the order is not
    // touched.
    if (!fields.empty())
        store.update(orders, orderId, fields, context);
}

} // namespace localserver
