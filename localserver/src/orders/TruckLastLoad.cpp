/*
 * Finds the latest end among a truck's loads up to a given moment, and the place where that load
 * ends. Legs from the movements table and orders from the record store are brought together: an
 * order with legs is judged by the truck's own legs, one without legs by its own dates. Both kinds
 * of candidate go through one comparison that keeps the best so far. The order's dates are read by
 * trying several members in a fixed sequence.
 */
#include "orders/TruckLastLoad.h"

#include "database/Database.h"
#include "records/RecordQuery.h"
#include "util/DateTimeText.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace localserver {
namespace {

// The sequence of the members is their priority, not their time. A member that is missing, not a
// string or not a readable date is passed over for the next, and nullopt means that none could be
// read.
std::optional<std::int64_t> truckLastLoadFirstDate(
    const nlohmann::json &order, std::initializer_list<const char *> members)
{
    for (const char *member : members)
        if (const auto it = order.find(member); it != order.end() && it->is_string())
            if (const auto ms = datetime::parseDateTime(it->get<std::string>(), 0))
                return ms;
    return std::nullopt;
}

} // namespace

std::optional<std::int64_t> TruckLastLoad::endOf(const nlohmann::json &order)
{
    // The actual delivery comes first. With deliveredAt null, the end of the consignee's window is
    // used, even if its start is filled too.
    return truckLastLoadFirstDate(
        order, { "deliveredAt", "consigneeDateTo", "consigneeDateFrom", "deliveryTo" });
}

std::optional<std::int64_t> TruckLastLoad::pickupOf(const nlohmann::json &order)
{
    return truckLastLoadFirstDate(order, { "shipperDateFrom", "pickupFrom", "pickupDate" });
}

std::optional<TruckLastLoad::End> TruckLastLoad::before(RecordStore &store, const ListScope &orders,
    std::int64_t truckId, std::int64_t exceptOrderId, std::int64_t untilMs, const ListContext &context)
{
    // The truck's own legs, with where each ends: its end location, else
    // where the order's next leg starts (the stop a split hands the load on
    // at), else, the order's last leg, the order's delivery.
    struct Leg
    {
        std::int64_t order = 0;
        std::int64_t truck = 0;
        std::optional<std::int64_t> endMs;
        std::int64_t from = 0;
        std::int64_t to = 0;
    };
    // Holds the legs of other trucks as well, since the start of another truck's leg can tell
    // where this truck's leg ended.
    std::vector<Leg> legs;
    {
        Database &db = store.database();
        auto guard = db.lock();
        // The inner query picks the orders in which the truck has a leg, and the outer one reads
        // all legs of those orders. The sort keeps the legs of one order side by side in running
        // order, which the look at the following leg below depends on.
        auto statement = db.prepare(
            "SELECT m.\"ownerId\", m.\"truckId\", m.\"dateTo\", m.\"locationId\", m.\"locationEndId\" "
            "FROM rec_movements m WHERE m.tenant_id = ?1 AND m.\"ownerKind\" = 'orders' AND m.\"ownerId\" IN "
            "(SELECT x.\"ownerId\" FROM rec_movements x WHERE x.tenant_id = ?1 AND x.\"ownerKind\" = 'orders' "
            "AND x.\"truckId\" = ?2) "
            "ORDER BY m.\"ownerId\", COALESCE(m.\"priority\", 0), m.\"dateFrom\", m.id");
        statement.bind(1, orders.tenantId).bind(2, truckId);
        while (statement.step()) {
            // A missing truck or location becomes 0, which is read below as "none".
            Leg leg { statement.integer(0), statement.optionalInteger(1).value_or(0), std::nullopt,
                statement.optionalInteger(3).value_or(0), statement.optionalInteger(4).value_or(0) };
            if (!statement.isNull(2))
                leg.endMs = datetime::parseDateTime(statement.text(2), 0);
            legs.push_back(std::move(leg));
        }
    }
    // The set does two jobs: it lists each order once, so three legs of order 7 give one id, and
    // it later marks the orders that must not be judged by their delivery.
    std::set<std::int64_t> withLegs;
    nlohmann::json ids = nlohmann::json::array();
    for (const Leg &leg : legs)
        if (withLegs.insert(leg.order).second)
            ids.push_back(leg.order);

    // The orders the truck ran a leg of and its own orders (those without
    // legs end the old way: at their delivery).
    const auto usable = [&](const nlohmann::json &order) {
        const std::string status = order.value("status", nlohmann::json()).is_string()
            ? order["status"].get<std::string>()
            : std::string();
        return order["id"] != exceptOrderId && status != "Void" && status != "Quote";
    };
    std::map<std::int64_t, nlohmann::json> byId;
    std::optional<End> latest;
    // Keeps the later end; an end exactly at untilMs still counts. At equal ends the higher order
    // id wins, so orders 12 and 15 ending together give 15 whichever is offered first.
    const auto offer = [&](std::int64_t endMs, const nlohmann::json &order, std::int64_t locationId) {
        if (endMs > untilMs)
            return;
        if (!latest || endMs > latest->epochMs
            || (endMs == latest->epochMs && order["id"] > latest->order["id"]))
            latest = End { endMs, order, locationId };
    };
    ListRequest own;
    own.search = { { "truckId", { { "$eq", truckId } } } };
    for (const auto &order : queryRows(store, orders, own, context)) {
        if (!order["id"].is_number_integer())
            continue;
        // Stored before the tests below, because an order with legs is skipped here but looked up
        // again in the loop over the legs.
        byId[order["id"].get<std::int64_t>()] = order;
        if (!usable(order) || withLegs.count(order["id"].get<std::int64_t>()))
            continue;
        if (const auto endMs = endOf(order))
            offer(*endMs, order,
                order["deliveryLocationId"].is_number_integer() ? order["deliveryLocationId"].get<std::int64_t>()
                                                                : 0);
    }
    // The first query finds orders by their own truckId. An order that names another truck, or
    // none, while this truck ran one of its legs is fetched here by id.
    if (!ids.empty()) {
        ListRequest others;
        others.search = { { "id", { { "$in", ids } } } };
        for (const auto &order : queryRows(store, orders, others, context))
            if (order["id"].is_number_integer())
                byId[order["id"].get<std::int64_t>()] = order;
    }
    for (std::size_t i = 0; i < legs.size(); ++i) {
        const Leg &leg = legs[i];
        const auto order = byId.find(leg.order);
        // A leg without a readable end is skipped and does not fall back to the order's delivery
        // date, so an order whose legs have no end offers nothing.
        if (leg.truck != truckId || !leg.endMs || order == byId.end() || !usable(order->second))
            continue;
        // The leg's own end location comes first. If truck 3's leg has none and the same order's
        // next leg starts at location 40, the load ended at 40. Without either, the order's
        // delivery location is taken, and 0 remains if that is missing too.
        std::int64_t locationId = leg.to;
        if (!locationId && i + 1 < legs.size() && legs[i + 1].order == leg.order)
            locationId = legs[i + 1].from;
        if (!locationId && order->second["deliveryLocationId"].is_number_integer())
            locationId = order->second["deliveryLocationId"].get<std::int64_t>();
        offer(*leg.endMs, order->second, locationId);
    }
    return latest;
}

} // namespace localserver
