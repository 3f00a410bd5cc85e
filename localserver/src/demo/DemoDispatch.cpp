#include "demo/DemoOrderStory.h"
#include "demo/DemoWriter.h"
#include "maps/GeoMath.h"
#include "maps/RoadMiles.h"
#include "maps/RoutePlanner.h"
#include "maps/StateShapes.h"
#include "orders/OrderGrossPay.h"
#include "orders/OrderMiles.h"
#include "records/RecordStore.h"
#include "util/DateTimeText.h"

#include <cmath>
#include <map>

// Who drives the demo orders: a movement per leg with its truck, trailer,
// drivers or carrier, the route the map services would plan (its miles per
// state as save-miles stores them) and the pay of the trip, beginning with
// the empty run from where the truck came from; a TONU order the empty run
// its TONU left; the trucks of orders on their way report where they are.

namespace localserver::demoorders {
namespace {

double demoDispatchRounded(double miles)
{
    return std::round(miles * 10) / 10;
}

std::optional<geo::LatLon> pointOf(const nlohmann::json &location)
{
    if (!location.is_object() || !location.value("latitude", nlohmann::json()).is_number()
        || !location.value("longitude", nlohmann::json()).is_number())
        return std::nullopt;
    return geo::LatLon { location["latitude"].get<double>(), location["longitude"].get<double>() };
}

std::string demoDispatchPlaceOf(const nlohmann::json &location)
{
    const std::string city = DemoWriter::text(location, "city");
    const std::string state = DemoWriter::text(location, "state");
    return city.empty() ? state : city + ", " + state;
}

nlohmann::json demoDispatchKeyOrNull(std::int64_t id)
{
    return id ? nlohmann::json(id) : nlohmann::json();
}

// The stop's time a truck left it (or is planned to), and arrived at it.
std::string leftAt(const nlohmann::json &stop)
{
    const std::string actual = DemoWriter::text(stop, "actualDateTo");
    return actual.empty() ? DemoWriter::text(stop, "scheduledDateTo") : actual;
}

std::string arrivedAt(const nlohmann::json &stop)
{
    const std::string actual = DemoWriter::text(stop, "actualDateFrom");
    return actual.empty() ? DemoWriter::text(stop, "scheduledDateFrom") : actual;
}

// The route through the points as the map services plan it: its miles, the
// drawn line, the miles per state and the legs between the points.
struct PlannedRoute
{
    double miles = 0;
    nlohmann::json fields = nlohmann::json::object();
};

// Each leg's miles are those the company's map reports for it, so that the
// dispatch window, the movement and the order show one figure.
PlannedRoute route(const std::vector<geo::LatLon> &points, const RoadMiles &road, const char *calculatedBy)
{
    static const RoutePlanner planner(StateShapes::builtIn());
    RoutePlanner::Options options = road.options();
    options.avoidTolls = !road.trimble();
    options.pointSpacingMiles = 10;
    PlannedRoute planned;
    if (points.size() < 2)
        return planned;
    const auto legs = planner.plan(points, options, true);
    std::map<std::string, double> perState;
    nlohmann::json legRows = nlohmann::json::array();
    nlohmann::json pointsDistance = nlohmann::json::array();
    std::vector<geo::LatLon> line;
    double tollMiles = 0;
    double tollCost = 0;
    double straight = 0;
    for (std::size_t i = 0; i < legs.size(); ++i) {
        const RoutePlanner::Leg &leg = legs[i];
        nlohmann::json states = nlohmann::json::object();
        for (const auto &[state, miles] : leg.milesPerState) {
            states[state] = demoDispatchRounded(miles);
            perState[state] += miles;
        }
        const double miles = RoadMiles::thousandths(road.reported(leg.miles));
        legRows.push_back({ { "distance", miles }, { "polyline", geo::encodePolyline(leg.points) },
            { "milesPerState", states } });
        pointsDistance.push_back(miles);
        line.insert(line.end(), leg.points.begin() + (line.empty() ? 0 : 1), leg.points.end());
        planned.miles += miles;
        tollMiles += leg.tollMiles;
        tollCost += leg.tollCost;
        straight += geo::miles(points[i], points[i + 1]);
    }
    nlohmann::json waypoints = nlohmann::json::array();
    for (const geo::LatLon &p : points)
        waypoints.push_back({ { "lat", p.lat }, { "lng", p.lon }, { "waypoint", true } });
    nlohmann::json states = nlohmann::json::array();
    for (const auto &[state, miles] : perState)
        states.push_back({ { "state", state }, { "distance", demoDispatchRounded(miles) } });
    planned.miles = RoadMiles::thousandths(planned.miles);
    planned.fields = { { "miles", planned.miles }, { "distance", planned.miles },
        { "pointDistance", demoDispatchRounded(straight) },
        { "tollDistance", demoDispatchRounded(tollMiles) }, { "tollCost", std::round(tollCost * 100) / 100 },
        { "waypoints", waypoints }, { "pointsDistance", pointsDistance }, { "legs", legRows },
        { "milesPerState", states }, { "polyline", geo::encodePolyline(line) },
        { "calculatedBy", calculatedBy } };
    return planned;
}

// The places a leg runs through: an empty run from where the truck stood to
// the stop it ends at, a loaded leg over its stops.
std::vector<geo::LatLon> legPoints(DemoWriter &w, const DemoOrderRecords &order, const DemoLegPlan &leg)
{
    std::vector<geo::LatLon> points;
    if (leg.emptyFrom) {
        if (const auto p = pointOf(w.read("locations", w.find("locations", "name", leg.emptyFrom))))
            points.push_back(*p);
        if (const auto p = pointOf(order.locations[std::size_t(leg.to)]))
            points.push_back(*p);
        return points;
    }
    for (int i = leg.from; i <= leg.to; ++i)
        if (const auto p = pointOf(order.locations[std::size_t(i)]))
            points.push_back(*p);
    return points;
}

// A TONU order holds what marking it TONU left: its planned legs, never
// driven, are gone, and one empty movement runs from the order's start
// point (where the truck came from, else its first stop) to the last
// location the TONU named, with the road's miles, the crew of the planned
// leg and no pay of its own (the driver's pay for it is set on it after).
void writeTonuRun(DemoWriter &w, DemoOrderRecords &order, const RoadMiles &road, const char *calculatedBy)
{
    const DemoOrderPlan &plan = *order.plan;
    if (plan.legs.empty() || order.stops.empty())
        return;
    const DemoLegPlan &planned = plan.legs.front();
    const DemoStopPlan &last = *plan.lastLocation;
    const DemoStopPlan *previous = planned.truck ? previousDelivery(plan, planned.truck, w.tenant()) : nullptr;
    const nlohmann::json start = previous ? w.read("locations", w.find("locations", "name", previous->location))
                                          : order.locations.front();
    const nlohmann::json end = w.read("locations", w.find("locations", "name", last.location));
    std::vector<geo::LatLon> points;
    for (const nlohmann::json *place : { &start, &end })
        if (const auto p = pointOf(*place))
            points.push_back(*p);
    const PlannedRoute run = route(points, road, calculatedBy);
    const std::int64_t truck = planned.truck ? w.find("trucks", "unitNumber", planned.truck) : 0;
    const std::int64_t trailer = planned.trailer ? w.find("trailers", "unitNumber", planned.trailer) : 0;
    nlohmann::json fields = { { "status", "Empty" }, { "locationId", start.value("id", nlohmann::json()) },
        { "locationEndId", end.value("id", nlohmann::json()) } };
    fields.update(run.fields);
    fields.update({ { "truckId", demoDispatchKeyOrNull(truck) }, { "trailerId", demoDispatchKeyOrNull(trailer) },
        { "driverId", demoDispatchKeyOrNull(driverId(w, planned.driver)) },
        { "coDriverId", demoDispatchKeyOrNull(driverId(w, planned.coDriver)) },
        { "carrierId", demoDispatchKeyOrNull(planned.carrier ? w.find("carriers", "name", planned.carrier) : 0) },
        { "origin", demoDispatchPlaceOf(start) }, { "destination", demoDispatchPlaceOf(end) },
        // It sets out when the shipper sent the truck away.
        { "dateFrom", leftAt(order.stops.front()) }, { "dateTo", stopTime(w, last.day, last.from) },
        { "payUnit", 0 }, { "priority", 1000 }, { "splitDrop", false }, { "locked", false },
        { "driverGroups", nlohmann::json::array() } });
    const ListScope movements = w.scope("movements", "orders", order.id);
    const std::int64_t id = w.add(movements, fields);
    order.movements.push_back(*w.store().read(movements, id, w.context()));
    order.emptyMiles += run.miles;
}

} // namespace

void writeMovements(DemoWriter &w, DemoOrderRecords &order)
{
    const DemoOrderPlan &plan = *order.plan;
    if (!demoStatusHasMovements(plan.status))
        return;
    const bool blueCanyon = w.tenant() == "bluecanyon";
    const RoadMiles road(OrderMiles::mapSettings(w.store(), w.tenant(), w.context()));
    const ListScope movements = w.scope("movements", "orders", order.id);
    int priority = 0;
    // A load whose truck comes from where it delivered its previous load
    // runs empty from there to the first stop first: the movement the
    // assignment planned and the dispatch drove, with its miles, whatever
    // the order's status since.
    std::vector<DemoLegPlan> legs = plan.legs;
    if (plan.lastLocation) {
        writeTonuRun(w, order, road, blueCanyon ? "trimble" : "google");
        return;
    }
    if (!legs.empty() && !legs.front().emptyFrom && legs.front().from == 0 && legs.front().truck)
        if (const DemoStopPlan *previous = previousDelivery(plan, legs.front().truck, w.tenant());
            previous && std::string(previous->location) != plan.stops.front().location) {
            DemoLegPlan empty { -1, 0 };
            empty.emptyFrom = previous->location;
            empty.truck = legs.front().truck;
            empty.driver = legs.front().driver;
            empty.coDriver = legs.front().coDriver;
            // The truck pulls its trailer empty, as a connect moves it.
            empty.trailer = legs.front().trailer;
            legs.insert(legs.begin(), empty);
        }
    // Each leg's route first: the loaded legs of the company's trucks share
    // the gross pay a truck's connect gives the order, by their miles; the
    // driver's pay follows from it by his pay method.
    std::vector<PlannedRoute> plannedLegs;
    double truckLoadedMiles = 0;
    int truckLoadedLegs = 0;
    for (const DemoLegPlan &leg : legs) {
        const bool drawn = leg.to >= 0 && std::size_t(leg.to) < order.stops.size();
        plannedLegs.push_back(
            drawn ? route(legPoints(w, order, leg), road, blueCanyon ? "trimble" : "google") : PlannedRoute {});
        if (drawn && !leg.emptyFrom && !leg.carrier) {
            truckLoadedMiles += plannedLegs.back().miles;
            ++truckLoadedLegs;
        }
    }
    const double connectGross = ordergrosspay::ofConnect(
        w.read("orders", order.id), ordergrosspay::targetCostPercent(w.store().database(), w.tenant()));
    double grossLeft = connectGross;
    for (std::size_t at = 0; at < legs.size(); ++at) {
        const DemoLegPlan &leg = legs[at];
        if (leg.to < 0 || std::size_t(leg.to) >= order.stops.size())
            continue;
        const nlohmann::json &end = order.stops[std::size_t(leg.to)];
        nlohmann::json start;
        nlohmann::json fields;
        std::string dateFrom;
        if (leg.emptyFrom) {
            start = w.read("locations", w.find("locations", "name", leg.emptyFrom));
            fields = { { "status", "Empty" }, { "locationId", start.value("id", nlohmann::json()) },
                { "orderStopEndId", end["id"] } };
        } else {
            start = order.locations[std::size_t(leg.from)];
            fields = { { "status", "Loaded" }, { "locationId", start.value("id", nlohmann::json()) },
                { "orderStopId", order.stops[std::size_t(leg.from)]["id"] },
                { "orderStopEndId", end["id"] } };
            dateFrom = leftAt(order.stops[std::size_t(leg.from)]);
        }
        const PlannedRoute &planned = plannedLegs[at];
        fields.update(planned.fields);
        if (leg.emptyFrom) {
            // The empty truck sets out in time to reach the pickup at 50 mph
            // (a UTC time: one without its "Z" would be read as the
            // company's local time, hours after the arrival).
            const auto arrival = datetime::parseDateTime(arrivedAt(end), 0);
            dateFrom = arrival ? datetime::formatUtc(*arrival - std::int64_t(planned.miles / 50 * 3600000))
                               : arrivedAt(end);
        }
        const std::int64_t truck = leg.truck ? w.find("trucks", "unitNumber", leg.truck) : 0;
        const std::int64_t trailer = leg.trailer ? w.find("trailers", "unitNumber", leg.trailer) : 0;
        const std::int64_t driver = driverId(w, leg.driver);
        const std::int64_t coDriver = driverId(w, leg.coDriver);
        const std::int64_t carrier = leg.carrier ? w.find("carriers", "name", leg.carrier) : 0;
        // A carrier earns 80 % of the rate; a company truck's loaded legs
        // its share of the connect's gross pay (the last one what is left,
        // so that they add up to it), its empty runs none.
        double pay = 0;
        if (carrier) {
            pay = std::round(plan.rate * 0.8 * 100) / 100;
        } else if (!leg.emptyFrom) {
            pay = --truckLoadedLegs == 0 || truckLoadedMiles <= 0
                ? grossLeft
                : std::round(connectGross * planned.miles / truckLoadedMiles * 100) / 100;
            grossLeft = std::round((grossLeft - pay) * 100) / 100;
        }
        fields.update({ { "truckId", demoDispatchKeyOrNull(truck) },
            { "trailerId", demoDispatchKeyOrNull(trailer) }, { "driverId", demoDispatchKeyOrNull(driver) },
            { "coDriverId", demoDispatchKeyOrNull(coDriver) },
            { "carrierId", demoDispatchKeyOrNull(carrier) }, { "origin", demoDispatchPlaceOf(start) },
            { "destination", demoDispatchPlaceOf(order.locations[std::size_t(leg.to)]) },
            { "dateFrom", dateFrom }, { "dateTo", arrivedAt(end) }, { "payUnit", pay },
            { "priority", priority++ }, { "splitDrop", DemoWriter::text(end, "type") == "SplitDrop" },
            // A dispatched movement is locked: the dispatch window draws it as
            // it was sent. An assigned load's movements are its plan, which
            // its dispatch replaces.
            { "locked", order.dispatched }, { "driverGroups", nlohmann::json::array() } });
        const std::int64_t id = w.add(movements, fields);
        order.movements.push_back(*w.store().read(movements, id, w.context()));
        // A split stop carries the gross pay of the leg that ends at its drop
        // or starts at its pickup, as its dispatch shares the order's pay.
        if (!leg.emptyFrom)
            for (const auto &[at, type] : { std::pair { leg.to, "SplitDrop" }, std::pair { leg.from, "SplitPickup" } }) {
                nlohmann::json &stop = order.stops[std::size_t(at)];
                if (DemoWriter::text(stop, "type") != type)
                    continue;
                w.update(w.scope("stops", "orders", order.id), DemoWriter::key(stop, "id"), { { "dropPayUnit", pay } });
                stop["dropPayUnit"] = pay;
            }
        (leg.emptyFrom ? order.emptyMiles : order.loadedMiles) += planned.miles;
        order.grossPay += pay;
    }
    // The truck of an order on its way reports where it is, on the road;
    // its location is the last place of its movements it left, the pickup.
    if (plan.lastSeen && !order.movements.empty()) {
        const std::int64_t truck = DemoWriter::key(order.movements.front(), "truckId");
        const std::int64_t left = order.locations.empty() ? 0 : DemoWriter::key(order.locations.front(), "id");
        if (truck)
            w.update("trucks", truck,
                { { "locationId", DemoWriter::keyOrNull(left) }, { "latitude", plan.lastLatitude },
                    { "longitude", plan.lastLongitude },
                    { "locationFullAddress", plan.lastSeen }, { "locationDate", w.happened(stopTime(w, 0, "06:00"), 20) } });
    }
}

} // namespace localserver::demoorders
