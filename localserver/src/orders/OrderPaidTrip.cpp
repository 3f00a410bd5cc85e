/*
 * Refuses a write that would undo an order's trip while a settlement still pays one of its
 * movements. check() turns the change of status into a phrase such as "voided", and an empty
 * phrase lets the write go on; require() then looks for a held movement through heldLeg() and
 * answers 409 with that phrase. A change of general order is checked on the order itself and on
 * both general orders. Nothing is written here, so the check has to run before the write is
 * stored.
 */
#include "orders/OrderPaidTrip.h"

#include "http/HttpError.h"
#include "orders/JsonMembers.h"
#include "orders/OrderKindRules.h"
#include "orders/StopKindRules.h"
#include "records/KindRegistry.h"
#include "records/KindRules.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"
#include "settlements/SettlementHold.h"

#include <algorithm>
#include <array>

namespace localserver {
namespace {

using members::idOf;
using members::textOf;

// How far an order's trip has come: a status before "Delivered" is a trip
// not yet made; a TONU marking before then, and a Void whenever, undo it.
int orderPaidTripStep(const std::string &status)
{
    // The position is the step, so the order of the names matters: "Assigned" is 2, "Delivered" 4,
    // "Invoiced" 6. "Void" is not listed and gives -1, as does an unknown status.
    static constexpr std::array<std::string_view, 8> steps { "Quote", "Unassigned", "Assigned", "InProgress",
        "Delivered", "TONU", "Invoiced", "Completed" };
    const auto at = std::find(steps.begin(), steps.end(), status);
    return at == steps.end() ? -1 : int(at - steps.begin());
}

const int delivered = orderPaidTripStep("Delivered");

std::string orderPaidTripRefusal(const OrderPaidTrip::Leg &leg, const std::string &what)
{
    return "Settlement " + std::to_string(leg.settlement) + " pays movement " + std::to_string(leg.movement)
        + " of " + what + " until the movement is removed from the settlement.";
}

// What the write does to the order's trip, as its refusal says it; empty
// when it leaves the trip as it was.
std::string orderPaidTripUndoing(const KindWrite &write)
{
    // A write without a status, or with one that is no text, counts as keeping the stored status.
    const std::string from = textOf(write.stored, "status");
    const auto wanted = write.body.find("status");
    const std::string to
        = wanted != write.body.end() && wanted->is_string() ? wanted->get<std::string>() : from;
    if (to == from)
        return {};
    // An invoiced TONU order rolled back to TONU keeps its trip as it was.
    if (to == "TONU" && orderPaidTripStep(from) < delivered)
        return "marked TONU";
    // Voiding counts from whatever status the order had, so it is tested before the steps are
    // compared.
    if (to == "Void")
        return "voided";
    const int step = orderPaidTripStep(to);
    // Only a move back to before "Delivered" undoes a trip: "Delivered" to "Assigned" (4 to 2)
    // does, "Assigned" to "InProgress" (2 to 3) does not. From "Void", at -1, no step is lower, so
    // taking a Void order back passes.
    if (step < 0 || step >= delivered || step >= orderPaidTripStep(from))
        return {};
    if (write.operation == OrderKindRules::rollBackOperation
        || write.operation == StopKindRules::rollBackAction || from == "TONU")
        return "rolled back";
    const auto dispatched = write.body.find("dispatched");
    if (write.operation == OrderKindRules::actionOperation && to == "Unassigned"
        && dispatched != write.body.end() && *dispatched == false)
        return "cleared";
    return "taken back to " + to;
}

} // namespace

OrderPaidTrip::Leg OrderPaidTrip::heldLeg(
    RecordStore &store, const std::string &tenantId, std::int64_t orderId, const ListContext &context)
{
    const RecordKind *orders = store.kinds().find("orders");
    const RecordKind *movements = orders ? store.kinds().findOwned(*orders, "movements") : nullptr;
    const SettlementHold::HeldKind *held = SettlementHold::heldKind("orders/movements");
    // The empty leg returned here has settlement 0, which callers read as not held.
    if (!movements || !held || orderId <= 0)
        return {};
    ListRequest request;
    // Sorted by id, so when several movements are held the refusal names the same one each time.
    request.sort = { SortTerm { "id", false } };
    for (const nlohmann::json &leg :
        queryRows(store, { movements, tenantId, "orders", orderId }, request, context))
        if (const std::int64_t settlement = SettlementHold::holder(*held, leg))
            return { settlement, idOf(leg, "id") };
    return {};
}

void OrderPaidTrip::require(RecordStore &store, const ListScope &orders, std::int64_t orderId,
    const ListContext &context, std::string_view doing)
{
    if (const Leg leg = heldLeg(store, orders.tenantId, orderId, context); leg.settlement)
        throw HttpError(409, orderPaidTripRefusal(leg, "this order: it cannot be " + std::string(doing)));
}

void OrderPaidTrip::check(const KindWrite &write)
{
    // New orders have no trip to undo; removals and writes that skip the lock rules are not
    // checked here.
    if (write.creating() || write.removing() || !write.runs(KindRule::Locks))
        return;
    RecordStore &store = write.store;
    const ListScope &orders = write.scope;
    if (const std::string doing = orderPaidTripUndoing(write); !doing.empty())
        require(store, orders, write.id, write.context, doing);
    // An LTL load moved onto or off a general order changes the trips of both.
    if (!write.body.contains("generalOrderId") || !write.changes("generalOrderId"))
        return;
    require(store, orders, write.id, write.context, "moved onto or off another order");
    // Both the general order it leaves and the one it joins are checked. For a load that had none
    // and joins order 15 the ids are 0 and 15, and heldLeg() finds nothing for 0.
    for (const std::int64_t general :
        { idOf(write.stored, "generalOrderId"), KindWrite::idOf(write.body["generalOrderId"], 0) }) {
        const Leg leg = heldLeg(store, orders.tenantId, general, write.context);
        if (!leg.settlement)
            continue;
        // Read only for the message, which falls back to the id when there is no order number.
        const auto record = store.read(orders, general, write.context);
        const std::string number = record ? textOf(*record, "orderNumber") : std::string();
        throw HttpError(409,
            orderPaidTripRefusal(leg,
                "order " + (number.empty() ? std::to_string(general) : number)
                    + ": its LTL loads stay as they are"));
    }
}

} // namespace localserver
