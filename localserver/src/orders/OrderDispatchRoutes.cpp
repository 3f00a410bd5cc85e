#include "http/HttpError.h"
#include "http/Responses.h"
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
        // trip and the roll back right.
        m_store.update(stopScope, stopId,
            { { "status", "Available" }, { "actualDateFrom", nullptr }, { "actualDateTo", nullptr } },
            company.list(), StopKindRules::rollingBack(target.author));
        // The leg that ends at the stop goes with it, unless it still holds
        // stops the driver has been sent to: that one stays whole (route,
        // miles and pay), the stops still to go are dispatched over it again.
        const auto holdsDispatched = [&](const nlohmann::json &movement) {
            const std::int64_t from = idOf(movement, "orderStopId");
            const auto start = std::find_if(stops.begin(), at,
                [from](const nlohmann::json &stop) { return from && idOf(stop, "id") == from; });
            return std::any_of(start, at, StopKindRules::dispatched);
        };
        for (const auto &row : queryRows(m_store, movements, ListRequest {}, company.list())) {
            if (idOf(row, "orderStopEndId") == stopId && !holdsDispatched(row))
                m_store.remove(movements, idOf(row, "id"), &target.author);
            // With no stop dispatched any more the movements left are the
            // order's plan again, as an assigned order's are.
            else if (!othersDispatched && members::flagOf(row, "locked"))
                m_store.update(movements, idOf(row, "id"), { { "locked", false } }, company.list(),
                    MovementKindRules::dispatching(target.author));
        }
        nlohmann::json changes = nlohmann::json::object();
        if (!othersDispatched)
            changes = { { "status", "Assigned" }, { "dispatched", false } };
        else if (status == "Delivered")
            changes = { { "status", "InProgress" } };
        if (!changes.empty())
            m_store.update(scope, id, changes, company.list(), OrderKindRules::rollingBack(target.author));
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
