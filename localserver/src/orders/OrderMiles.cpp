/*
 * Works out an order's loaded and empty miles and keeps them on the order with the figures that
 * follow from them. legs() is the one place that decides where the miles come from, and both of()
 * and stateLegs() read it, so the totals and the split by state rest on the same legs. update()
 * stores what of() adds up. roadMiles() and route() measure a list of locations instead of an
 * order. Nothing is cached: stops, movements and map settings are read on each call, so update()
 * has to run after they change.
 */
#include "orders/OrderMiles.h"

#include "maps/MovementStateMiles.h"
#include "maps/RoadMiles.h"
#include "maps/RoutePlanner.h"
#include "maps/StateShapes.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace localserver {
namespace {

// Gives 0 for a missing, null or non-integer member; pointOf() takes 0 as no location.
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

// Tells a stored 0 from no figure at all, which orderMilesNumberOf() can't, as it gives 0 for
// both.
bool orderMilesHasNumber(const nlohmann::json &record, const char *name)
{
    const auto it = record.find(name);
    return it != record.end() && it->is_number();
}

std::string orderMilesTextOf(const nlohmann::json &record, const char *name)
{
    const auto it = record.find(name);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

nlohmann::json OrderMiles::mapSettings(
    RecordStore &store, const std::string &tenantId, const ListContext &context)
{
    const RecordKind *maps = store.kinds().find("service-providers/maps");
    if (!maps)
        return nlohmann::json::object();
    ListRequest request;
    // One row is enough: the first one the query gives stands for the company's settings.
    request.limit = 1;
    const auto rows = queryRows(store, { maps, tenantId, {}, 0 }, request, context);
    return rows.empty() ? nlohmann::json::object() : rows.front();
}

std::optional<geo::LatLon> OrderMiles::pointOf(
    RecordStore &store, const std::string &tenantId, std::int64_t locationId, const ListContext &context)
{
    const RecordKind *locations = store.kinds().find("locations");
    // An unset location reference arrives here as 0 and ends without a read.
    if (locationId <= 0 || !locations)
        return std::nullopt;
    const auto l = store.read({ locations, tenantId, {}, 0 }, locationId, context);
    if (!l || !(*l)["latitude"].is_number() || !(*l)["longitude"].is_number())
        return std::nullopt;
    return geo::LatLon { (*l)["latitude"].get<double>(), (*l)["longitude"].get<double>() };
}

double OrderMiles::roadMiles(RecordStore &store, const std::string &tenantId,
    const std::vector<std::int64_t> &locations, const ListContext &context)
{
    std::vector<geo::LatLon> points;
    // A location without coordinates is skipped and its neighbours are joined: for A, B, C with no
    // point for B, the road is measured from A to C.
    for (const std::int64_t id : locations)
        if (const auto p = pointOf(store, tenantId, id, context))
            points.push_back(*p);
    return RoadMiles(mapSettings(store, tenantId, context)).total(points);
}

nlohmann::json OrderMiles::route(RecordStore &store, const std::string &tenantId,
    const std::vector<std::int64_t> &locations, const ListContext &context)
{
    const RecordKind *kind = store.kinds().find("locations");
    const auto placeOf = [&](std::int64_t id) -> nlohmann::json {
        const auto l = id > 0 && kind ? store.read({ kind, tenantId, {}, 0 }, id, context) : std::nullopt;
        if (!l)
            return nullptr;
        const std::string city = orderMilesTextOf(*l, "city"), state = orderMilesTextOf(*l, "state");
        // The comma stands only between two known parts: "Dallas" and "TX" give "Dallas, TX", "TX"
        // alone stays "TX", and neither gives null.
        const std::string text = city.empty() ? state : state.empty() ? city : city + ", " + state;
        return text.empty() ? nlohmann::json() : nlohmann::json(text);
    };
    nlohmann::json waypoints = nlohmann::json::array();
    std::vector<geo::LatLon> points;
    // Waypoints and points grow together, so the leg at index i runs from waypoint i to waypoint i
    // + 1.
    for (const std::int64_t id : locations)
        if (const auto p = pointOf(store, tenantId, id, context)) {
            waypoints.push_back({ { "lat", p->lat }, { "lng", p->lon }, { "waypoint", true } });
            points.push_back(*p);
        }
    // Each leg's miles, the leg ending at the point after it: what the
    // movement's map and its side panel read from stop to stop.
    const RoadMiles road(mapSettings(store, tenantId, context));
    nlohmann::json legs = nlohmann::json::array(), pointsDistance = nlohmann::json::array();
    for (const double leg : road.legs(points)) {
        legs.push_back({ { "distance", RoadMiles::thousandths(leg) } });
        pointsDistance.push_back(RoadMiles::thousandths(leg));
    }
    const double miles = road.total(points);
    // Origin and destination come from the first and last location asked for, even when these have
    // no coordinates and so no waypoint. An empty list gives null for both.
    return { { "miles", miles }, { "distance", miles }, { "waypoints", waypoints }, { "legs", legs },
        { "pointsDistance", pointsDistance },
        { "origin", placeOf(locations.empty() ? 0 : locations.front()) },
        { "destination", placeOf(locations.empty() ? 0 : locations.back()) } };
}

void OrderMiles::update(
    RecordStore &store, const ListScope &orders, std::int64_t orderId, const ListContext &context)
{
    // The miles are counted before the order is read for its rate; a missing order counts as rate
    // 0 here.
    const Miles miles = of(store, orders, orderId, context);
    nlohmann::json fields = { { "emptyMiles", miles.empty }, { "loadedMiles", miles.loaded } };
    // The lists' figures that follow from them.
    const double total = RoadMiles::thousandths(miles.loaded + miles.empty);
    const auto order = store.read(orders, orderId, context);
    const double rate = order ? orderMilesNumberOf(*order, "rate") : 0;
    const auto cents = [](double amount) { return std::round(amount * 100) / 100; };
    // Figures that would divide by zero, or count no miles, are written as null, which also clears
    // what an earlier count left. With a rate of 1000, 400 loaded and 100 empty miles, the total
    // is 500, the rate per mile 2.00 and the rate per loaded mile 2.50.
    const std::pair<const char *, nlohmann::json> figures[] = { { "orderTotalMiles", total },
        { "miles", total > 0 ? nlohmann::json(std::llround(total)) : nlohmann::json() },
        { "ratePerMile", total > 0 ? nlohmann::json(cents(rate / total)) : nlohmann::json() },
        { "ratePerLoadedMile",
            miles.loaded > 0 ? nlohmann::json(cents(rate / miles.loaded)) : nlohmann::json() } };
    // A figure is written only where the order kind has a field for it; the loaded and empty miles
    // are written in any case.
    for (const auto &[name, value] : figures)
        if (orders.kind->field(name))
            fields[name] = value;
    store.update(orders, orderId, fields, context);
}

// Tries the sources in a fixed order and returns at the first that applies: movements, then no
// legs for a TONU order, then the planned route, then the road. Sources are never mixed, so no
// stretch is counted twice. A missing order has no legs.
std::vector<OrderMiles::Leg> OrderMiles::legs(
    RecordStore &store, const ListScope &orders, std::int64_t orderId, const ListContext &context)
{
    std::vector<Leg> legs;
    const auto order = store.read(orders, orderId, context);
    if (!order)
        return legs;
    ListRequest byPriority;
    byPriority.sort = { { "priority", false }, { "id", false } };
    const auto owned = [&](const char *kind) {
        return queryRows(store,
            { store.kinds().findOwned(*orders.kind, kind), orders.tenantId, "orders", orderId }, byPriority,
            context);
    };
    const auto point = [&](std::int64_t id) { return pointOf(store, orders.tenantId, id, context); };
    // Only stops with coordinates count, in priority order, so "first stop" below means the first
    // one that can be placed on the map.
    std::vector<geo::LatLon> stops;
    for (const auto &stop : owned("stops"))
        if (const auto p = point(orderMilesKeyOf(stop, "locationId")))
            stops.push_back(*p);
    const RoadMiles road(mapSettings(store, orders.tenantId, context));
    // The run from where the truck starts to the first stop.
    const std::int64_t orderTruck = orderMilesKeyOf(*order, "truckId");
    // Without a start point or a placed stop this leg keeps 0 miles and no points: of() adds
    // nothing for it and stateLegs() drops it.
    const auto startLeg = [&] {
        Leg leg;
        leg.empty = true;
        leg.truckId = orderTruck;
        if (const auto start = point(orderMilesKeyOf(*order, "startPointLocationId"));
            start && !stops.empty()) {
            leg.points = { *start, stops.front() };
            leg.miles = road.total(leg.points);
        }
        return leg;
    };

    // The movements: what the trucks drive (or drove) for the order.
    const auto movements = owned("movements");
    // One movement is enough to leave the plan and the stops aside, even when the movements add up
    // to 0 miles.
    if (!movements.empty()) {
        for (const auto &movement : movements) {
            Leg leg;
            leg.empty = orderMilesTextOf(movement, "status") == "Empty";
            leg.truckId = orderMilesKeyOf(movement, "truckId");
            leg.dateFrom = orderMilesTextOf(movement, "dateFrom");
            leg.dateTo = orderMilesTextOf(movement, "dateTo");
            leg.movement = movement;
            leg.points = movementWaypoints(movement);
            // A line needs two points; with fewer stored, the movement's two end locations take
            // their place.
            if (leg.points.size() < 2) {
                leg.points.clear();
                for (const char *end : { "locationId", "locationEndId" })
                    if (const auto p = point(orderMilesKeyOf(movement, end)))
                        leg.points.push_back(*p);
            }
            // Its own miles, else those its route stored by state, else the road's.
            double stored = 0;
            for (const auto &[state, miles] : storedStateMiles(movement))
                stored += miles;
            // The first figure present wins, even a 0: a movement with distance 0 and miles 120
            // counts 0. The state miles need a sum above 0, and the road is measured only when
            // nothing is stored.
            leg.miles = orderMilesHasNumber(movement, "distance") ? orderMilesNumberOf(movement, "distance")
                : orderMilesHasNumber(movement, "miles")          ? orderMilesNumberOf(movement, "miles")
                : stored > 0                                      ? stored
                                                                  : road.total(leg.points);
            legs.push_back(std::move(leg));
        }
        return legs;
    }
    // A TONU order without movements was turned away before any truck set
    // out for it: what was planned was never driven, and it has no legs.
    // So is one invoiced or completed after it was marked TONU.
    const std::string status = orderMilesTextOf(*order, "status");
    if (status == "TONU"
        || (order->contains("tonu") && (*order)["tonu"] == true && (status == "Invoiced" || status == "Completed")))
        return legs;

    // The route planned in the dispatch window: its loaded part and its empty ends.
    const auto planned = order->find("preplanningRoutes");
    if (planned != order->end() && planned->is_array() && !planned->empty()) {
        Leg loaded;
        loaded.points = stops;
        Leg empty = startLeg();
        // startLeg() has measured the road already; that figure is dropped so that only the plan's
        // distances add up here.
        empty.miles = 0;
        // Route 1 is the loaded part and each other routeId, a missing one too, counts as empty:
        // distances of 300 for route 1, 40 for route 2 and 25 for route 3 give 300 loaded and 65
        // empty miles.
        for (const auto &route : *planned)
            if (route.is_object())
                (orderMilesKeyOf(route, "routeId") == 1 ? loaded.miles : empty.miles)
                    += orderMilesNumberOf(route, "distance");
        legs.push_back(std::move(empty));
        legs.push_back(std::move(loaded));
        return legs;
    }

    // The road from the start point to the first stop, and from stop to stop.
    legs.push_back(startLeg());
    // With fewer than two placed stops there is no stretch between stops to measure; the leg is
    // listed all the same.
    Leg loaded;
    loaded.points = stops;
    loaded.miles = road.total(stops);
    legs.push_back(std::move(loaded));
    return legs;
}

OrderMiles::Miles OrderMiles::of(
    RecordStore &store, const ListScope &orders, std::int64_t orderId, const ListContext &context)
{
    Miles miles;
    for (const Leg &leg : legs(store, orders, orderId, context))
        (leg.empty ? miles.empty : miles.loaded) += leg.miles;
    // The sums are cut to thousandths once, after adding, so the rounding of single legs can't
    // pile up.
    miles.loaded = RoadMiles::thousandths(miles.loaded);
    miles.empty = RoadMiles::thousandths(miles.empty);
    return miles;
}

std::vector<OrderMiles::StateLeg> OrderMiles::stateLegs(
    RecordStore &store, const ListScope &orders, std::int64_t orderId, const ListContext &context)
{
    std::vector<StateLeg> out;
    for (const Leg &leg : legs(store, orders, orderId, context)) {
        // A leg without miles has nothing to share out among states.
        if (leg.miles <= 0)
            continue;
        StateLeg s;
        s.truckId = leg.truckId;
        s.empty = leg.empty;
        // Only legs made from a movement carry its record; for the others it is still the null it
        // starts as.
        s.movement = !leg.movement.is_null();
        s.dateFrom = leg.dateFrom;
        s.dateTo = leg.dateTo;
        // The leg's own miles go in as the amount to split, so the states follow the figure of()
        // adds up and not a fresh measurement.
        s.states = movementStateMiles(leg.movement, leg.miles, leg.points);
        out.push_back(std::move(s));
    }
    return out;
}

} // namespace localserver
