/*
 * Moves an order between "Unassigned" and "Assigned". Connecting checks the order's state, gathers
 * the truck's or carrier's fields in one set of changes, then in a transaction replaces the
 * order's movements, stores the changes and recomputes the miles. Disconnecting clears those
 * fields and removes the movements. The answer is sent and the leg change announced after the
 * transaction.
 */
#include "http/HttpError.h"
#include "http/Responses.h"
#include "orders/JsonMembers.h"
#include "orders/MovementKindRules.h"
#include "orders/OrderGrossPay.h"
#include "orders/OrderKindRules.h"
#include "orders/OrderMiles.h"
#include "orders/OrderRoutes.h"
#include "orders/StopKindRules.h"
#include "orders/TruckLastLoad.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "shapes/BodyReading.h"
#include "util/Clock.h"
#include "util/DateTimeText.h"

#include <httplib.h>

#include <algorithm>
#include <cmath>

// Giving an order its truck or carrier and taking them off again.

namespace localserver {
namespace {

using members::flagOf;
using members::idOf;
using members::textOf;

constexpr int connectRight = 54;

// Turns the id 0, meaning none, into null, so that a missing driver or trailer is stored as empty
// and not as record 0.
nlohmann::json orderConnectKeyOrNull(std::int64_t id)
{
    return id ? nlohmann::json(id) : nlohmann::json();
}

double orderConnectNumberOf(const nlohmann::json &record, const char *member)
{
    const auto it = record.find(member);
    return it != record.end() && it->is_number() ? it->get<double>() : 0.0;
}

// When the truck reaches a stop, and when it leaves it: the actual times
// once there are any, else the planned ones.
nlohmann::json orderConnectArrival(const nlohmann::json &stop)
{
    // The order of the names is the rule: the first that holds a non-empty text wins. A stop
    // planned from 08:00 to 10:00 without actual times is reached at 08:00.
    for (const char *member : { "actualDateFrom", "scheduledDateFrom", "scheduledDateTo" })
        if (const auto it = stop.find(member);
            it != stop.end() && it->is_string() && !it->get<std::string>().empty())
            return *it;
    return nullptr;
}

nlohmann::json orderConnectDeparture(const nlohmann::json &stop)
{
    // The end of the window comes before its start here, so the same stop, planned from 08:00 to
    // 10:00, is left at 10:00.
    for (const char *member : { "actualDateTo", "scheduledDateTo", "actualDateFrom", "scheduledDateFrom" })
        if (const auto it = stop.find(member);
            it != stop.end() && it->is_string() && !it->get<std::string>().empty())
            return *it;
    return nullptr;
}

BodyReading orderConnectBodyObject(const httplib::Request &req)
{
    const BodyReading value = BodyReading::of(req);
    if (!value.is_object())
        throw HttpError::badRequest("The body must be a JSON object.");
    return value;
}

} // namespace

// Returns false, with nothing done, for a request that is neither a connect nor a disconnect by
// POST; otherwise it answers and returns true, or throws. bulkConnect calls it once per order and
// reads the warning out of the answer.
bool OrderRoutes::connectOperation(const Session &session, const RecordTarget &target, std::int64_t id,
    const std::string &what, const httplib::Request &req, httplib::Response &res)
{
    if (req.method != "POST" || (what != "connect" && what != "disconnect"))
        return false;
    requireRight(session, connectRight, "You may not connect or disconnect orders.");
    const ListScope &scope = target.scope;
    const auto company = m_companies.of(scope.tenantId);
    const nlohmann::json stored = order(scope, id);
    const std::string status = textOf(stored, "status");
    const ListScope movements { m_store.kinds().findOwned(*scope.kind, "movements"), scope.tenantId, "orders",
        id };
    // Both directions use this, inside their transactions: a disconnected order keeps no
    // movements, and a connected one gets new ones.
    const auto removeMovements = [&] {
        for (const auto &row : queryRows(m_store, movements, ListRequest {}, company.list()))
            m_store.remove(movements, idOf(row, "id"), &target.author);
    };
    nlohmann::json changes;
    std::string warning;

    if (what == "disconnect") {
        if (status != "Assigned")
            throw HttpError(409, "Only an Assigned order can be disconnected; this one is " + status + ".");
        // The order's own flag is not enough: a single dispatched stop also blocks the disconnect.
        const auto stops = stopsOf(scope.tenantId, id);
        if (flagOf(stored, "dispatched")
            || std::any_of(stops.begin(), stops.end(),
                [](const nlohmann::json &stop) { return StopKindRules::dispatched(stop); }))
            throw HttpError(409, "The order has been dispatched; roll it back first.");
        changes = { { "status", "Unassigned" }, { "dispatched", false } };
        for (const char *asset : { "truckId", "trailerId", "driverId", "coDriverId", "carrierId" })
            changes[asset] = nullptr;
        m_store.transaction([&] {
            removeMovements();
            m_store.update(scope, id, changes, company.list(), OrderKindRules::action(target.author));
            // Computed once the movements are gone, and before the transaction ends, so that the
            // miles do not come from the assignment just taken off.
            computeMiles(scope, id);
            writeHistory(scope, id, session.userId, "Unassign", "Disconnected");
        });
        sendOrder(scope, id, 200, res);
        legsChanged(scope.tenantId, id);
        return true;
    }

    if (status != "Unassigned")
        throw HttpError(409, "Only an Unassigned order can be connected; this one is " + status + ".");
    // An order without a type passes as a general one.
    if (textOf(stored, "type") != "General" && !textOf(stored, "type").empty())
        throw HttpError(409, "Only a general order can be connected.");
    if (flagOf(stored, "hold"))
        throw HttpError(409, "The order is on hold.");
    const BodyReading body = orderConnectBodyObject(req);
    // When both are named the truck wins: truck 7 with carrier 3 connects truck 7 and clears the
    // carrier.
    const std::int64_t truckId = idOf(body.picked({ "truckId" }), "truckId");
    const std::int64_t carrierId = idOf(body.picked({ "carrierId" }), "carrierId");
    if (!truckId && !carrierId)
        throw HttpError::badRequest("\"truckId\" or \"carrierId\" must name a truck or a carrier.");
    std::string description;
    if (truckId) {
        const auto truck = m_store.read(
            { m_store.kinds().find("trucks"), scope.tenantId, {}, 0 }, truckId, company.list());
        if (!truck)
            throw HttpError::notFound("No trucks record " + std::to_string(truckId) + ".");
        // The driver, the co-driver and usually the trailer come from the truck's record, not from
        // the request. A power-only order instead keeps the trailer it names itself.
        const std::int64_t driver = idOf(*truck, "driverId");
        const std::int64_t trailer
            = flagOf(stored, "powerOnly") ? idOf(stored, "trailerId") : idOf(*truck, "trailerId");
        std::int64_t start = idOf(body.picked({ "startPointLocationId" }), "startPointLocationId");
        nlohmann::json startDate = body.value("startPointDate", nlohmann::json());
        if (!start) {
            // Unless told otherwise the truck starts where its last load
            // before this pickup ends, when it ends; else where it stands.
            const std::int64_t until
                = TruckLastLoad::pickupOf(stored).value_or(m_companies.clock().nowSeconds() * 1000);
            // The bound is in epoch milliseconds, hence the clock's seconds times 1000 for an
            // order without a pickup time. A last load whose place is unknown does not count.
            if (const auto last = TruckLastLoad::before(m_store, scope, truckId, id, until, company.list());
                last && last->locationId) {
                start = last->locationId;
                startDate = datetime::formatUtc(last->epochMs);
            } else {
                // Here a "startPointDate" from the request stays, whereas a last load replaces it
                // with its own end.
                start = idOf(*truck, "locationId");
            }
        }
        // The movements below read the start point, its date and the assets back from these
        // changes, so a key left out here would be missing there.
        changes = { { "truckId", truckId }, { "driverId", orderConnectKeyOrNull(driver) },
            { "coDriverId", orderConnectKeyOrNull(idOf(*truck, "coDriverId")) },
            { "trailerId", orderConnectKeyOrNull(trailer) }, { "carrierId", nullptr },
            { "dispatched", flagOf(body.picked({ "dispatched" }), "dispatched") },
            { "startPointLocationId", orderConnectKeyOrNull(start) }, { "startPointDate", startDate } };
        // With a trailer on it the order is no longer power-only.
        if (trailer)
            changes["powerOnly"] = false;
        // A truck without a driver is still connected; the dispatcher only gets a warning.
        if (!driver)
            warning = "The truck has no driver.";
        description = "Truck " + textOf(*truck, "unitNumber") + " connected";
    } else {
        const auto carrier = m_store.read(
            { m_store.kinds().find("carriers"), scope.tenantId, {}, 0 }, carrierId, company.list());
        if (!carrier)
            throw HttpError::notFound("No carriers record " + std::to_string(carrierId) + ".");
        // A carrier replaces the truck and its crew. Such an order gets no movements, as the block
        // below runs for trucks only.
        changes = { { "carrierId", carrierId }, { "truckId", nullptr }, { "driverId", nullptr },
            { "coDriverId", nullptr }, { "trailerId", nullptr } };
        description = "Carrier " + textOf(*carrier, "name") + " connected";
    }
    changes["status"] = "Assigned";
    // What the driver's pay is reckoned from: the order's gross pay, else
    // (never set) its rate less the company's target cost, as a new order
    // takes it.
    double grossPay = orderConnectNumberOf(stored, "payUnit");
    // The reckoned gross pay is stored only when it is above 0, and a pay already set is left as
    // it is. Carrier orders skip this.
    if (truckId && grossPay <= 0) {
        grossPay = ordergrosspay::ofConnect(stored, targetCostPercent(scope.tenantId));
        if (grossPay > 0)
            changes["payUnit"] = grossPay;
    }
    // Tracking is touched only when the request holds this object. Each customer id is wrapped in
    // an object of its own: 4 and 9 become {"id": 4} and {"id": 9}. Missing durations and
    // intervals are stored as 0.
    if (const BodyReading tracking = body["macropointOrder"]; tracking.is_object()) {
        nlohmann::json emailTo = nlohmann::json::array();
        for (const BodyReading &customer : tracking["emailToIds"].items())
            emailTo.push_back({ { "id", customer.json() } });
        changes["macropoint"] = { { "startTracking", tracking.value("startTracking", nlohmann::json()) },
            { "trackingDuration", tracking.value("trackingDuration", 0) },
            { "trackingInterval", tracking.value("trackingInterval", 0) }, { "orderCreated", true },
            { "emailTo", emailTo } };
    }
    m_store.transaction([&] {
        // Old movements go first; otherwise the new ones would stand beside them and the order
        // would have its moves twice.
        removeMovements();
        m_store.update(scope, id, changes, company.list(), OrderKindRules::action(target.author));
        // The truck runs empty from its start point to the first stop, then
        // loaded over the stops; each move with its road miles, so that the
        // order keeps the miles it had.
        const auto stops = stopsOf(scope.tenantId, id);
        if (truckId && !stops.empty()) {
            // What both moves share. It is taken from the changes, so a missing driver or trailer
            // is null here as well.
            nlohmann::json leg = { { "truckId", truckId } };
            for (const char *asset : { "trailerId", "driverId", "coDriverId" })
                leg[asset] = changes[asset];
            const auto move = [&](nlohmann::json fields, const std::vector<std::int64_t> &places) {
                // The shared assets and then the route's figures are merged over the move's own
                // fields, so on equal names the later ones win.
                fields.update(leg);
                fields.update(OrderMiles::route(m_store, scope.tenantId, places, company.list()));
                m_store.create(
                    movements, fields, company.list(), MovementKindRules::booking(target.author));
            };
            // The places of the stops in order. The loaded move is routed through each of them,
            // not straight from the first to the last.
            std::vector<std::int64_t> places;
            for (const auto &stop : stops)
                places.push_back(idOf(stop, "locationId"));
            // This is 0 when neither the request, a last load nor the truck gave a place. The
            // empty move is then still created, with a null "locationId".
            const std::int64_t start = idOf(changes, "startPointLocationId");
            // Each move is dated: the empty one from the start point's time
            // (else the first stop's) to the arrival at the first stop, the
            // loaded one from leaving the first stop to reaching the last.
            const nlohmann::json pickedUp = orderConnectArrival(stops.front());
            const nlohmann::json startedAt
                = changes["startPointDate"].is_string() ? changes["startPointDate"] : pickedUp;
            // With stops A, B and C this makes the move from the start to A with priority 0, and
            // the one below makes A over B to C with priority 1: two movements, whatever the
            // number of stops.
            move({ { "status", "Empty" }, { "locationId", changes["startPointLocationId"] },
                     { "locationEndId", stops.front().value("locationId", nlohmann::json()) },
                     { "orderStopEndId", idOf(stops.front(), "id") }, { "priority", 0 },
                     { "dateFrom", startedAt }, { "dateTo", pickedUp } },
                { start, places.front() });
            // An order with one stop has nowhere to run loaded, so it gets the empty move only.
            // The gross pay is put on the loaded move, as 0 if it is negative.
            if (stops.size() > 1)
                move({ { "status", "Loaded" }, { "payUnit", std::max(0.0, grossPay) },
                         { "locationId", stops.front().value("locationId", nlohmann::json()) },
                         { "locationEndId", stops.back().value("locationId", nlohmann::json()) },
                         { "orderStopId", idOf(stops.front(), "id") },
                         { "orderStopEndId", idOf(stops.back(), "id") }, { "priority", 1 },
                         { "dateFrom", orderConnectDeparture(stops.front()) },
                         { "dateTo", orderConnectArrival(stops.back()) } },
                    places);
        }
        // Must follow the new movements, as it did the removal above; the history entry closes the
        // same transaction.
        computeMiles(scope, id);
        writeHistory(scope, id, session.userId, "PreAssign", description);
    });
    // Read again after the transaction, with the driver records joined, so that the answer shows
    // what was stored and not the copy read at the start.
    const auto connected = m_store.read(scope, id, company.list(), { "driver", "coDriver" });
    m_records.changed(scope, *connected);
    nlohmann::json item = *connected;
    // The client gets a list here even when the order has none.
    if (!item.contains("driverGroups") || item["driverGroups"].is_null())
        item["driverGroups"] = nlohmann::json::array();
    // One order, but in a list beside the warning; the warning is empty when there is nothing to
    // say.
    sendJson(res, 200, { { "items", nlohmann::json::array({ item }) }, { "warning", warning } });
    legsChanged(scope.tenantId, id);
    return true;
}

} // namespace localserver
