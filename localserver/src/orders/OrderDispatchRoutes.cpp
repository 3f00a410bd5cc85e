#include "http/HttpError.h"
#include "http/Responses.h"
#include "orders/DispatchPlan.h"
#include "orders/JsonMembers.h"
#include "orders/MovementKindRules.h"
#include "orders/OrderKindRules.h"
#include "orders/OrderRoutes.h"
#include "orders/StopKindRules.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"

#include <httplib.h>

#include <algorithm>
#include <tuple>

// What the dispatch window of an order reads (the order's assets and the
// truck's order before it) and rolling back its latest dispatched stop.

namespace localserver {
namespace {

using members::idOf;
using members::textOf;

nlohmann::json orderDispatchIdOrNull(const nlohmann::json &record, const char *member)
{
    const std::int64_t id = idOf(record, member);
    return id ? nlohmann::json(id) : nlohmann::json();
}

// Where an order stands in its truck's sequence: by pickup, then by id.
std::tuple<std::string, std::int64_t> orderDispatchPlaceOf(const nlohmann::json &order)
{
    return { textOf(order, "pickupFrom"), idOf(order, "id") };
}

} // namespace

bool OrderRoutes::dispatchInfo(
    const RecordTarget &target, const httplib::Request &req, httplib::Response &res)
{
    const auto &rest = target.rest;
    if (!target.scope.kind->owned || target.scope.kind->path != "stops" || target.scope.ownerKind != "orders"
        || req.method != "GET" || rest.size() != 1 || rest[0] != "dispatch-info")
        return false;
    const std::string &tenantId = target.scope.tenantId;
    const ListScope orders { m_store.kinds().find("orders"), tenantId, {}, 0 };
    const std::int64_t id = target.scope.ownerId;
    const nlohmann::json stored = order(orders, id);

    nlohmann::json previous;
    if (const std::int64_t truck = idOf(stored, "truckId")) {
        ListRequest request;
        request.search = { { "truckId", { { "$eq", std::to_string(truck) } } } };
        const auto place = orderDispatchPlaceOf(stored);
        for (const auto &other : queryRows(m_store, orders, request, m_companies.of(tenantId).list())) {
            const std::string status = textOf(other, "status");
            if (idOf(other, "id") == id || status == "Void" || status == "Quote"
                || !(orderDispatchPlaceOf(other) < place))
                continue;
            if (previous.is_null() || orderDispatchPlaceOf(previous) < orderDispatchPlaceOf(other))
                previous = other;
        }
    }
    nlohmann::json info = { { "orderId", id }, { "hazMatType", textOf(stored, "hazMatType") },
        { "driverId", orderDispatchIdOrNull(stored, "driverId") },
        { "coDriverId", orderDispatchIdOrNull(stored, "coDriverId") },
        { "truckId", orderDispatchIdOrNull(stored, "truckId") },
        { "trailerId", orderDispatchIdOrNull(stored, "trailerId") },
        { "carrierId", orderDispatchIdOrNull(stored, "carrierId") },
        { "carrierDriver", textOf(stored, "carrierDriver") },
        { "carrierDriverPhone", textOf(stored, "carrierDriverPhone") }, { "previousOrderId", 0 },
        { "previousOrderCarrierId", 0 }, { "previousHazMatType", "" } };
    if (!previous.is_null()) {
        // The full record: the list rows carry only the list's fields.
        const nlohmann::json before = order(orders, idOf(previous, "id"));
        info["previousOrderId"] = idOf(before, "id");
        info["previousOrderCarrierId"] = idOf(before, "carrierId");
        info["previousHazMatType"] = textOf(before, "hazMatType");
    }
    sendJson(res, 200, info);
    return true;
}

void OrderRoutes::rollBackStop(const Session &session, const RecordTarget &target, std::int64_t id,
    std::int64_t stopId, httplib::Response &res)
{
    const ListScope &scope = target.scope;
    const nlohmann::json stored = order(scope, id);
    const std::string status = textOf(stored, "status");
    const std::vector<nlohmann::json> stops = stopsOf(scope.tenantId, id);
    const auto at = std::find_if(stops.begin(), stops.end(),
        [stopId](const nlohmann::json &stop) { return idOf(stop, "id") == stopId; });
    if (at == stops.end())
        throw HttpError::notFound("No stops record " + std::to_string(stopId) + " on this order.");
    const bool othersDispatched = std::any_of(stops.begin(), at, StopKindRules::dispatched);

    const auto company = m_companies.of(scope.tenantId);
    const ListScope stopScope { m_store.kinds().findOwned(*scope.kind, "stops"), scope.tenantId, "orders",
        id };
    const ListScope movements { m_store.kinds().findOwned(*scope.kind, "movements"), scope.tenantId, "orders",
        id };
    m_store.transaction([&] {
        // The stops' rules take the order's state, the stop's place in the
        // trip and the roll back right. What its dispatch changed of it
        // besides (its drop pay, its trailer, its start point) comes back;
        // a drop pay given back needs no right of its own.
        nlohmann::json stop = DispatchPlan::before(m_store, stopScope, stopId);
        stop.update(
            { { "status", "Available" }, { "actualDateFrom", nullptr }, { "actualDateTo", nullptr } });
        WriteOptions stopWrite = StopKindRules::rollingBack(target.author);
        if (stop.size() > 3)
            stopWrite.skip = { KindRule::Rights };
        m_store.update(stopScope, stopId, stop, company.list(), stopWrite);
        DispatchPlan::forget(m_store, stopScope, stopId);
        // A leg the dispatch made goes with the stop it ends at, unless it
        // still holds stops the driver has been sent to: that one stays whole
        // (route, miles and pay), the stops still to go are dispatched over it
        // again; the empty run it made after the last stop goes with that one.
        // With no stop dispatched any more every leg the dispatches made goes
        // and the legs of the plan hold again what they held before (route,
        // miles, pay, unlocked), as an assigned order's do.
        const auto holdsDispatched = [&](const nlohmann::json &movement) {
            const std::int64_t from = idOf(movement, "orderStopId");
            const auto start = std::find_if(stops.begin(), at,
                [from](const nlohmann::json &stop) { return from && idOf(stop, "id") == from; });
            return std::any_of(start, at, StopKindRules::dispatched);
        };
        for (const auto &row : queryRows(m_store, movements, ListRequest {}, company.list())) {
            const std::int64_t movement = idOf(row, "id");
            if (DispatchPlan::isMade(m_store, movements, movement)) {
                const bool endsHere = idOf(row, "orderStopEndId") == stopId && !holdsDispatched(row);
                const bool runsOnFromHere
                    = !idOf(row, "orderStopEndId") && idOf(row, "orderStopId") == stopId;
                if (!othersDispatched || endsHere || runsOnFromHere)
                    m_store.remove(movements, movement, &target.author);
                continue;
            }
            if (othersDispatched)
                continue;
            nlohmann::json plan = DispatchPlan::before(m_store, movements, movement);
            if (plan.empty() && !members::flagOf(row, "locked"))
                continue;
            if (!plan.contains("locked"))
                plan["locked"] = false;
            m_store.update(
                movements, movement, plan, company.list(), MovementKindRules::booking(target.author));
            DispatchPlan::forget(m_store, movements, movement);
        }
        nlohmann::json changes = nlohmann::json::object();
        if (!othersDispatched) {
            // The order as it was planned: its start point and planned route.
            changes = DispatchPlan::before(m_store, scope, id);
            changes.update({ { "status", "Assigned" }, { "dispatched", false } });
        } else if (status == "Delivered") {
            changes = { { "status", "InProgress" } };
        }
        if (!changes.empty())
            m_store.update(scope, id, changes, company.list(), OrderKindRules::rollingBack(target.author));
        if (!othersDispatched)
            DispatchPlan::forget(m_store, scope, id);
        computeMiles(scope, id);
        writeHistory(scope, id, session.userId, "OrderRollBack",
            "Stop " + std::to_string(stopId) + " rolled back"
                + (changes.contains("status") ? " to " + changes["status"].get<std::string>()
                                              : std::string()));
    });
    sendOrder(scope, id, 200, res);
    legsChanged(scope.tenantId, id);
}

} // namespace localserver
