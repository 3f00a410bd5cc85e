#include "orders/OrderMiles.h"

#include "maps/RoadMiles.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"

#include <optional>
#include <vector>

namespace localserver {
namespace {

std::int64_t orderMilesKeyOf(const nlohmann::json &record, const char *name)
{
    const auto it = record.find(name);
    return it != record.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

double orderMilesNumberOf(const nlohmann::json &record, const char *name)
{
    const auto it = record.find(name);
    return it != record.end() && it->is_number() ? it->get<double>() : 0;
}

std::string orderMilesTextOf(const nlohmann::json &record, const char *name)
{
    const auto it = record.find(name);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

nlohmann::json OrderMiles::mapSettings(RecordStore &store, const std::string &tenantId, const ListContext &context)
{
    const RecordKind *maps = store.kinds().find("service-providers/maps");
    if (!maps)
        return nlohmann::json::object();
    ListRequest request;
    request.limit = 1;
    const auto rows = queryRows(store, { maps, tenantId, {}, 0 }, request, context);
    return rows.empty() ? nlohmann::json::object() : rows.front();
}

void OrderMiles::update(
    RecordStore &store, const ListScope &orders, std::int64_t orderId, const ListContext &context)
{
    const Miles miles = of(store, orders, orderId, context);
    store.update(orders, orderId, { { "emptyMiles", miles.empty }, { "loadedMiles", miles.loaded } }, context);
}

OrderMiles::Miles OrderMiles::of(
    RecordStore &store, const ListScope &orders, std::int64_t orderId, const ListContext &context)
{
    Miles miles;
    const auto order = store.read(orders, orderId, context);
    if (!order)
        return miles;
    ListRequest byPriority;
    byPriority.sort = { { "priority", false }, { "id", false } };
    const auto owned = [&](const char *kind) {
        return queryRows(store, { store.kinds().findOwned(*orders.kind, kind), orders.tenantId, "orders", orderId },
            byPriority, context);
    };

    // The movements: what the trucks drive (or drove) for the order.
    const auto movements = owned("movements");
    if (!movements.empty()) {
        for (const auto &movement : movements) {
            const double distance = movement.contains("distance") && movement["distance"].is_number()
                ? orderMilesNumberOf(movement, "distance")
                : orderMilesNumberOf(movement, "miles");
            (orderMilesTextOf(movement, "status") == "Empty" ? miles.empty : miles.loaded) += distance;
        }
        miles.loaded = RoadMiles::thousandths(miles.loaded);
        miles.empty = RoadMiles::thousandths(miles.empty);
        return miles;
    }

    // The route planned in the dispatch window: its loaded part and its empty ends.
    const auto planned = order->find("preplanningRoutes");
    if (planned != order->end() && planned->is_array() && !planned->empty()) {
        for (const auto &route : *planned)
            if (route.is_object())
                (orderMilesKeyOf(route, "routeId") == 1 ? miles.loaded : miles.empty)
                    += orderMilesNumberOf(route, "distance");
        miles.loaded = RoadMiles::thousandths(miles.loaded);
        miles.empty = RoadMiles::thousandths(miles.empty);
        return miles;
    }

    // The road from stop to stop, and from the start point to the first stop.
    const RecordKind *locations = store.kinds().find("locations");
    const auto pointOf = [&](std::int64_t id) -> std::optional<geo::LatLon> {
        if (id <= 0 || !locations)
            return std::nullopt;
        const auto l = store.read({ locations, orders.tenantId, {}, 0 }, id, context);
        if (!l || !(*l)["latitude"].is_number() || !(*l)["longitude"].is_number())
            return std::nullopt;
        return geo::LatLon { (*l)["latitude"].get<double>(), (*l)["longitude"].get<double>() };
    };
    std::vector<geo::LatLon> points;
    for (const auto &stop : owned("stops"))
        if (const auto p = pointOf(orderMilesKeyOf(stop, "locationId")))
            points.push_back(*p);
    const RoadMiles road(mapSettings(store, orders.tenantId, context));
    miles.loaded = road.total(points);
    if (const auto start = pointOf(orderMilesKeyOf(*order, "startPointLocationId")); start && !points.empty())
        miles.empty = road.total({ *start, points.front() });
    return miles;
}

} // namespace localserver
