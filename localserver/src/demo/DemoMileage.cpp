#include "demo/DemoMileage.h"

#include "database/Database.h"
#include "demo/DemoFuelHours.h"
#include "demo/DemoOrderStory.h"
#include "demo/DemoPastDispatch.h"
#include "demo/DemoWriter.h"
#include "files/FileStore.h"
#include "maps/MovementStateMiles.h"
#include "maps/RoadMiles.h"
#include "orders/OrderGrossPay.h"
#include "orders/OrderMiles.h"
#include "records/RecordStore.h"
#include "util/TimeZone.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace localserver {
namespace {

struct StateLeg
{
    const char *state;
    double miles;
};

// A lane of the past loads: the shipper and receiver (demo locations), the
// customer that books it and what it ships.
struct Lane
{
    const char *origin, *destination;
    const char *shipper, *receiver;
    std::vector<StateLeg> loaded; // out
    std::vector<StateLeg> empty;  // back
    double rate;
    const char *customer;
    const char *commodity;
    int weight;
    int pallets;
};

const std::vector<Lane> &lanes()
{
    static const std::vector<Lane> all = {
        { "Chicago, IL", "Dallas, TX", "Chicago Cross-Dock", "ACME Distribution",
            { { "IL", 182 }, { "MO", 291 }, { "OK", 236 }, { "TX", 214 } },
            { { "TX", 181 }, { "AR", 302 }, { "MO", 208 }, { "IL", 251 } }, 2650, "O'Brien Hauling",
            "Packaged goods", 38000, 24 },
        { "Chicago, IL", "Columbus, OH", "Chicago Cross-Dock", "Columbus Freight Terminal",
            { { "IL", 61 }, { "IN", 158 }, { "OH", 139 } }, { { "OH", 139 }, { "IN", 158 }, { "IL", 61 } },
            1180, "Great Lakes Paper", "Paper rolls", 40000, 0 },
        { "Dallas, TX", "Atlanta, GA", "ACME Distribution", "Atlanta Metro Distribution",
            { { "TX", 168 }, { "LA", 191 }, { "MS", 203 }, { "AL", 171 }, { "GA", 62 } },
            { { "GA", 98 }, { "TN", 247 }, { "AR", 283 }, { "TX", 197 } }, 2380, "Lone Star Steel",
            "Steel coils", 44000, 0 },
        { "Chicago, IL", "Nashville, TN", "Chicago Cross-Dock", "Nashville Cold Storage",
            { { "IL", 203 }, { "IN", 92 }, { "KY", 158 }, { "TN", 26 } },
            { { "TN", 26 }, { "KY", 158 }, { "IN", 92 }, { "IL", 203 } }, 1540, "Heartland Foods",
            "Frozen foods", 36000, 20 },
        { "Dallas, TX", "Kansas City, MO", "ACME Distribution", "Kansas City Grain Elevator",
            { { "TX", 82 }, { "OK", 258 }, { "KS", 172 }, { "MO", 16 } },
            { { "MO", 16 }, { "KS", 172 }, { "OK", 258 }, { "TX", 82 } }, 1720, "Prairie Grain Co-op",
            "Milled grain", 45000, 0 },
    };
    return all;
}

// The states of the runs on empty between the places the past loads leave
// their trucks at and where the trucks' next loads, past or live, start
// (a lane's own run back is its `empty`).
struct EmptyRun
{
    const char *from, *to;
    std::vector<StateLeg> states;
};

const std::vector<EmptyRun> &emptyRuns()
{
    static const std::vector<EmptyRun> all = {
        { "Nashville, TN", "Dallas, TX", { { "TN", 210 }, { "AR", 283 }, { "TX", 170 } } },
        // By Memphis, Little Rock and Texarkana.
        { "Nashville, TN", "Houston, TX", { { "TN", 210 }, { "AR", 282 }, { "TX", 290 } } },
        { "Atlanta, GA", "Chicago, IL",
            { { "GA", 110 }, { "TN", 160 }, { "KY", 140 }, { "IN", 250 }, { "IL", 60 } } },
        // By way of the Dallas yard, where the team changed its paperwork.
        { "Atlanta, GA", "Omaha, NE",
            { { "GA", 98 }, { "TN", 247 }, { "AR", 283 }, { "TX", 277 }, { "OK", 236 }, { "KS", 190 },
                { "MO", 50 }, { "IA", 120 }, { "NE", 5 } } },
        { "Columbus, OH", "St. Louis, MO", { { "OH", 110 }, { "IN", 160 }, { "IL", 150 }, { "MO", 5 } } },
        { "Columbus, OH", "Dallas, TX",
            { { "OH", 110 }, { "IN", 155 }, { "IL", 160 }, { "MO", 290 }, { "OK", 230 }, { "TX", 75 } } },
        { "Kansas City, MO", "Houston, TX", { { "MO", 10 }, { "KS", 140 }, { "OK", 250 }, { "TX", 400 } } },
        { "Kansas City, MO", "Chicago, IL", { { "MO", 250 }, { "IL", 280 } } },
        { "St. Louis, MO", "Chicago, IL", { { "MO", 10 }, { "IL", 290 } } },
        { "Dallas, TX", "Chicago, IL", { { "TX", 181 }, { "AR", 302 }, { "MO", 208 }, { "IL", 251 } } },
        { "Columbus, OH", "Chicago, IL", { { "OH", 139 }, { "IN", 158 }, { "IL", 61 } } },
        { "Nashville, TN", "Chicago, IL", { { "TN", 26 }, { "KY", 158 }, { "IN", 92 }, { "IL", 203 } } },
        { "Atlanta, GA", "Dallas, TX", { { "GA", 98 }, { "TN", 247 }, { "AR", 283 }, { "TX", 197 } } },
        { "Kansas City, MO", "Dallas, TX", { { "MO", 16 }, { "KS", 172 }, { "OK", 258 }, { "TX", 82 } } },
    };
    return all;
}

// The states of a run on empty (either way of a run the table knows), and
// for a run it does not know the two ends' states half and half.
std::vector<StateLeg> emptyStates(const std::string &from, const std::string &to)
{
    for (const EmptyRun &run : emptyRuns()) {
        if (from == run.from && to == run.to)
            return run.states;
        if (from == run.to && to == run.from)
            return { run.states.rbegin(), run.states.rend() };
    }
    static std::set<std::string> states; // the StateLegs point into it
    const auto stateOf = [](const std::string &place) {
        return states.insert(place.size() > 2 ? place.substr(place.size() - 2) : place).first->c_str();
    };
    return { { stateOf(from), 150 }, { stateOf(to), 150 } };
}

// The receivers of the lanes that the order story does not call at.
struct Receiver
{
    const char *name, *address, *city, *state, *zip;
    double latitude, longitude;
    const char *phone;
};
constexpr Receiver receivers[] = {
    { "Columbus Freight Terminal", "3800 Groves Rd", "Columbus", "OH", "43232", 39.9390, -82.8880,
        "+16145550137" },
    { "Atlanta Metro Distribution", "1500 Murphy Ave SW", "Atlanta", "GA", "30310", 33.7160, -84.4190,
        "+14045550158" },
    { "Nashville Cold Storage", "700 Visco Dr", "Nashville", "TN", "37210", 36.1390, -86.7330,
        "+16155550124" },
    { "Kansas City Grain Elevator", "1600 Genessee St", "Kansas City", "MO", "64102", 39.0950, -94.6050,
        "+18165550171" },
};

void writeReceivers(DemoWriter &w)
{
    for (const Receiver &r : receivers) {
        if (w.find("locations", "name", r.name))
            continue;
        const std::int64_t id = w.add("locations",
            { { "name", r.name }, { "address", r.address }, { "city", r.city }, { "state", r.state },
                { "zip", r.zip }, { "country", "USA" }, { "latitude", r.latitude },
                { "longitude", r.longitude }, { "phone", r.phone } });
        for (const char *day : { "Monday", "Tuesday", "Wednesday", "Thursday", "Friday" })
            w.add("location-open-hours",
                { { "locationId", id }, { "weekDay", day }, { "openTime", "06:00" },
                    { "closeTime", "18:00" } });
    }
}

struct Plaza
{
    const char *state, *plaza, *location, *agency;
    double amount;
};
constexpr Plaza plazas[] = {
    { "IL", "Belvidere Plaza 5", "I-90 Tollway", "Illinois Tollway", 7.40 },
    { "IN", "Portage Plaza", "I-90 Indiana", "Indiana Toll Road", 11.80 },
    { "OH", "Eastgate Plaza", "I-80 Ohio Turnpike", "Ohio Turnpike", 14.25 },
    { "OK", "Will Rogers Plaza", "I-44 Turnpike", "Oklahoma Turnpike Authority", 9.75 },
    { "TX", "Sam Rayburn Plaza", "SH-121 Tollway", "North Texas Tollway Authority", 6.10 },
};

// A leg's miles as the company's map measures the road between its places
// (the lane's own figure where a place has no position), shared out over
// the lane's states as the lane runs through them.
nlohmann::json milesOf(const std::vector<StateLeg> &legs, const RoadMiles &road, const nlohmann::json &from,
    const nlohmann::json &to, double &total)
{
    std::map<std::string, double> shares;
    total = 0;
    for (const StateLeg &leg : legs) {
        shares[leg.state] += leg.miles;
        total += leg.miles;
    }
    const geo::LatLon a { DemoWriter::number(from, "latitude", 0), DemoWriter::number(from, "longitude", 0) };
    const geo::LatLon b { DemoWriter::number(to, "latitude", 0), DemoWriter::number(to, "longitude", 0) };
    if ((a.lat != 0 || a.lon != 0) && (b.lat != 0 || b.lon != 0))
        total = road.total({ a, b });
    nlohmann::json states = nlohmann::json::array();
    for (const auto &[state, miles] : shareStateMiles(total, shares))
        states.push_back({ { "state", state }, { "distance", miles } });
    return states;
}

// The truck stop where the demo's loads buy their diesel in each state the
// lanes and the live legs cross.
struct FuelStop
{
    const char *state, *city;
};
constexpr FuelStop fuelStops[] = { { "AL", "Birmingham" }, { "AR", "Little Rock" }, { "CO", "Limon" },
    { "GA", "Atlanta" }, { "IA", "Des Moines" }, { "IL", "Joliet" }, { "IN", "Indianapolis" },
    { "KS", "Emporia" }, { "KY", "Bowling Green" }, { "LA", "Shreveport" }, { "MO", "Springfield" },
    { "MS", "Meridian" }, { "NE", "Omaha" }, { "NM", "Tucumcari" }, { "OH", "Columbus" },
    { "OK", "Oklahoma City" }, { "TN", "Nashville" }, { "TX", "Dallas" }, { "WI", "Kenosha" } };

std::string mileageFuelStopOf(const std::string &state)
{
    for (const FuelStop &stop : fuelStops)
        if (state == stop.state)
            return stop.city;
    return {};
}

// A leg's diesel, bought by the truck's driver in each state the leg
// crosses, as much as the miles there take at the truck's miles per gallon
// (less what a named purchase of the truck bought there that day, which
// DemoLiveFuel takes off once those are written), entered on the company's
// day the leg ends, at the hours of demoFuelTime (so that a period holds a
// leg's fuel with its miles); paid with the
// week's settlement, as the leg is (the latest
// load's with the next pay run: `paid` false). NW Dedicated's truck 104
// fuels on the company's account: nothing of its diesel is held from its
// driver's pay (paid, as what was paid outside a settlement is).
void fuel(DemoWriter &w, const DemoMileage::Diesel &leg, double mpg, const nlohmann::json &states,
    const std::string &endDay, int &serial)
{
    int fills = 0;
    for (const nlohmann::json &share : states) {
        const double gallons = std::round(DemoWriter::number(share, "distance") / mpg * 10) / 10;
        if (gallons <= 0)
            continue;
        char invoice[32];
        std::snprintf(invoice, sizeof invoice, "NW-IF-%05d", ++serial);
        w.add("fuel-card-transactions",
            DemoMileage::dieselBought(
                leg, DemoWriter::text(share, "state"), gallons, endDay + demoFuelTime(fills++), invoice));
    }
}

// What a past load wrote, for its papers (written once the records are).
struct PastLoad
{
    std::string number;
    DemoOrderPlan plan;
    DemoOrderRecords records;
};

// A past load's number, lane, truck (of trucks 101-104) and pickup day:
// every two weeks over fifteen months, the trucks a few days apart, the
// oldest first.
struct PastTrip
{
    std::string number;
    const Lane *lane;
    int unit;
    int pickup;
};

const std::vector<PastTrip> &pastTrips()
{
    static const std::vector<PastTrip> all = [] {
        std::vector<PastTrip> trips;
        int number = 0;
        for (int trip = 31; trip >= 0; --trip)
            for (int k = 0; k < 4; ++k) {
                char orderNumber[16];
                std::snprintf(orderNumber, sizeof orderNumber, "NW-%04d", 2000 + ++number);
                trips.push_back({ orderNumber, &lanes()[std::size_t(trip + k) % lanes().size()], k,
                    -(10 + 14 * trip + 3 * k) });
            }
        return trips;
    }();
    return all;
}

// A past load is Completed, invoiced and paid since; but NW-2127, truck
// 103's latest, billed directly to Lone Star Steel, whose invoice is still
// open: the one Invoiced order of Northwind Freight Lines no export job
// waits for, so Invoicing opens on it.
const char *mileageStatusOf(const PastTrip &trip)
{
    return trip.number == "NW-2127" ? "Invoiced" : "Completed";
}

std::int64_t writePastOrder(DemoWriter &w, const PastTrip &trip)
{
    const std::int64_t customer = w.find("customers", "name", trip.lane->customer);
    return w.add("orders",
        { { "orderNumber", trip.number }, { "status", mileageStatusOf(trip) }, { "type", "General" },
            { "customerId", DemoWriter::keyOrNull(customer) }, { "rate", trip.lane->rate },
            { "pickupDate", w.day(trip.pickup) }, { "deliveryDate", w.day(trip.pickup + 1) } });
}

// The equipment a trailer's type makes of a load: a dry van carries a van load.
const char *equipmentOfTrailer(const nlohmann::json &trailer)
{
    const std::string type = DemoWriter::text(trailer, "type");
    return type == "R" ? "R" : type == "F" ? "F" : "V";
}

// The past loads as the lanes book them, for the dispatch (see
// DemoPastDispatch): each truck's own trailer is the one its page names, or
// the one it pulls when it names none (104: the dry van of Dana's live load).
std::vector<DemoPastDispatch::Trip> tripsOf(
    DemoWriter &w, const char *const units[], const char *const trailers[])
{
    std::vector<DemoPastDispatch::Trip> trips;
    for (const PastTrip &trip : pastTrips()) {
        DemoPastDispatch::Trip &t = trips.emplace_back();
        t.truck = w.find("trucks", "unitNumber", units[trip.unit]);
        if (t.truck)
            t.ownTrailer = DemoWriter::key(w.read("trucks", t.truck), "trailerId");
        if (!t.ownTrailer)
            t.ownTrailer = w.find("trailers", "unitNumber", trailers[trip.unit]);
        t.origin = { trip.lane->origin, w.find("locations", "name", trip.lane->shipper) };
        t.destination = { trip.lane->destination, w.find("locations", "name", trip.lane->receiver) };
        t.pickup = trip.pickup;
    }
    return trips;
}

// The fleet's second flatbed, which truck 103 pulled on its latest past
// loads while flatbed 5303 waited in Dallas for Maria's NW-1004 (the
// dispatch offers it when a truck's own trailer cannot go).
void writeSpareFlatbed(DemoWriter &w)
{
    if (w.find("trailers", "unitNumber", "5307"))
        return;
    const std::int64_t lessor = w.findText("vendors", "name", "Lakeshore Equipment Leasing");
    w.add("trailers",
        { { "unitNumber", "5307" }, { "type", "F" }, { "make", "Fontaine" }, { "year", 2018 },
            { "vin", "13N14830J5307" }, { "plate", "P5307" }, { "plateState", "IL" },
            { "expirationDate", w.day(240) }, { "weight", 10800 }, { "active", true },
            { "ownerId", DemoWriter::keyOrNull(lessor) } });
}

void loads(DemoWriter &w, std::deque<PastLoad> &past)
{
    const char *const units[] = { "101", "102", "103", "104" };
    const char *const trailers[] = { "5301", "5302", "5303", "5304" };
    const char *transponders[] = { "EZ-000118", "EZ-000119", "EZ-000122", "EZ-000123" };
    int serial = 0;
    const RoadMiles road(OrderMiles::mapSettings(w.store(), w.tenant(), w.context()));
    // The company's trailers a load may pull when its truck's own cannot go.
    std::vector<std::int64_t> pool;
    for (const char *unit : { "5301", "5302", "5303", "5304", "5305", "5306", "5307" })
        if (const std::int64_t trailer = w.find("trailers", "unitNumber", unit))
            pool.push_back(trailer);
    const std::vector<DemoPastDispatch::Trip> trips = tripsOf(w, units, trailers);
    const std::vector<DemoPastDispatch::Plan> plans = DemoPastDispatch(w, pool).dispatch(trips);
    const auto placeRecord = [&](const DemoPlace &place) {
        return place.location ? w.read("locations", place.location) : nlohmann::json::object();
    };
    for (std::size_t n = 0; n < pastTrips().size(); ++n) {
        const PastTrip &trip = pastTrips()[n];
        const DemoPastDispatch::Plan &dispatched = plans[n];
        const int k = trip.unit;
        const std::int64_t truck = trips[n].truck;
        if (!truck)
            continue;
        const nlohmann::json truckRecord = w.read("trucks", truck);
        const std::int64_t driver = DemoWriter::key(truckRecord, "driverId");
        const std::int64_t coDriver = DemoWriter::key(truckRecord, "coDriverId");
        const std::int64_t trailer = dispatched.trailer;
        const Lane &lane = *trip.lane;
        const int pickup = dispatched.pickup;
        const int delivery = pickup + 1;
        PastLoad &load = past.emplace_back();
        load.number = trip.number;
        const std::string &kept = load.number;
        // Its order record is written before the live orders (older
        // work holds the lower ids); a load that waited a day for its
        // truck is booked for that day.
        std::int64_t order = w.find("orders", "orderNumber", kept);
        if (!order)
            order = writePastOrder(w, trip);
        if (pickup != trip.pickup)
            w.update(
                "orders", order, { { "pickupDate", w.day(pickup) }, { "deliveryDate", w.day(delivery) } });

        // The load as the order story tells one: picked up at the
        // shipper in the morning, delivered the next morning, invoiced
        // the day after and paid since.
        DemoOrderPlan &plan = load.plan;
        plan.number = kept.c_str();
        plan.status = mileageStatusOf(trip);
        plan.customer = lane.customer;
        plan.rate = lane.rate;
        plan.commodity = lane.commodity;
        plan.weight = lane.weight;
        plan.pallets = lane.pallets;
        plan.equipment = equipmentOfTrailer(w.read("trailers", trailer));
        plan.stops = { { "OrderPickup", lane.shipper, pickup, "07:00", "09:00", true },
            { "OrderDelivery", lane.receiver, delivery, "07:00", "11:00", true } };
        plan.paid = plan.status == std::string("Completed") ? lane.rate : 0;
        DemoOrderRecords &records = load.records;
        records.plan = &plan;
        records.id = order;
        records.dispatched = true;
        demoorders::writeStops(w, records);
        if (records.stops.size() != 2)
            continue;
        const nlohmann::json &from = records.stops.front();
        const nlohmann::json &to = records.stops.back();
        const std::int64_t fromPlace = DemoWriter::key(records.locations.front(), "id");
        const std::int64_t toPlace = DemoWriter::key(records.locations.back(), "id");

        const ListScope legs = w.scope("movements", "orders", order);
        double out = 0, back = 0, approach = 0;
        const nlohmann::json outStates
            = milesOf(lane.loaded, road, records.locations.front(), records.locations.back(), out);
        // The truck goes on empty the day after the delivery: home to the
        // lane's shipper, or on to its next live leg.
        const DemoPlace &next = dispatched.next;
        const bool goesOn = next.city != lane.destination;
        const nlohmann::json backStates
            = milesOf(next.city == lane.origin ? lane.empty : emptyStates(lane.destination, next.city), road,
                records.locations.back(), placeRecord(next), back);
        // Company drivers earn their rate a mile, on the settlement of
        // that week (the pay runs before this book list them as paid); the
        // truck's latest load, delivered in the last weeks, is the next pay
        // run's, with its fuel and toll, which that run deducts.
        const bool latest = trip.pickup == -(10 + 3 * k);
        const auto skipped = [&](std::int64_t who) { return who && !latest ? "Paid" : "NoSkip"; };
        // The loaded leg holds the gross pay a truck's connect gives the
        // order, from which each driver's pay follows by his pay method;
        // the runs on empty hold none.
        const double gross = ordergrosspay::ofConnect(
            w.read("orders", order), ordergrosspay::targetCostPercent(w.store().database(), w.tenant()));
        const nlohmann::json crew = { { "truckId", truck }, { "trailerId", DemoWriter::keyOrNull(trailer) },
            { "driverId", DemoWriter::keyOrNull(driver) }, { "coDriverId", DemoWriter::keyOrNull(coDriver) },
            { "settlementDriverSkipped", skipped(driver) },
            { "settlementCoDriverSkipped", skipped(coDriver) }, { "driverGroups", nlohmann::json::array() } };
        std::vector<nlohmann::json> driven;
        int priority = 0;
        // A truck that stood elsewhere ran to the shipper before the pickup.
        nlohmann::json approachStates = nlohmann::json::array();
        if (dispatched.approachFrom) {
            const DemoPlace &start = *dispatched.approachFrom;
            approachStates = milesOf(emptyStates(start.city, lane.origin), road, placeRecord(start),
                records.locations.front(), approach);
            nlohmann::json run = { { "status", "Empty" }, { "origin", start.city },
                { "destination", lane.origin }, { "locationId", DemoWriter::keyOrNull(start.location) },
                { "locationEndId", DemoWriter::keyOrNull(fromPlace) }, { "orderStopEndId", from["id"] },
                { "dateFrom", w.at(pickup - DemoPastDispatch::approachDays, DemoPastDispatch::approachFrom) },
                { "dateTo", w.at(pickup - DemoPastDispatch::approachDays + 1, DemoPastDispatch::approachTo) },
                { "distance", approach }, { "miles", approach }, { "milesPerState", approachStates },
                { "payUnit", 0 }, { "priority", ++priority } };
            run.update(crew);
            driven.push_back(std::move(run));
        }
        nlohmann::json loaded = { { "status", "Loaded" }, { "origin", lane.origin },
            { "destination", lane.destination }, { "locationId", DemoWriter::keyOrNull(fromPlace) },
            { "locationEndId", DemoWriter::keyOrNull(toPlace) }, { "orderStopId", from["id"] },
            { "orderStopEndId", to["id"] }, { "dateFrom", from["actualDateTo"] },
            { "dateTo", to["actualDateFrom"] }, { "distance", out }, { "miles", out },
            { "milesPerState", outStates }, { "payUnit", gross }, { "priority", ++priority } };
        loaded.update(crew);
        driven.push_back(loaded);
        nlohmann::json empty = { { "status", "Empty" }, { "origin", lane.destination },
            { "destination", next.city }, { "locationId", DemoWriter::keyOrNull(toPlace) },
            { "locationEndId", DemoWriter::keyOrNull(next.location) },
            { "dateFrom", w.at(delivery + 1, DemoPastDispatch::emptyFrom) },
            { "dateTo", w.at(delivery + 2, DemoPastDispatch::emptyTo) }, { "distance", back },
            { "miles", back }, { "milesPerState", backStates }, { "payUnit", 0 },
            { "priority", ++priority } };
        empty.update(crew);
        if (goesOn)
            driven.push_back(empty);
        for (const nlohmann::json &leg : driven)
            records.movements.push_back(*w.store().read(legs, w.add(legs, leg), w.context()));
        records.loadedMiles = out;
        records.emptyMiles = (goesOn ? back : 0) + approach;
        records.grossPay = gross;
        demoorders::writeHistory(w, records);
        demoorders::writeOrderFields(w, records);

        DemoMileage::Diesel bought;
        bought.unit = units[k];
        bought.truck = truck;
        bought.driver = driver;
        bought.paid = k == 3 || !latest;
        const double mpg = DemoMileage::milesPerGallonOf(truckRecord);
        // Each leg's diesel on the company's day the leg ends.
        const std::string zone = w.context().codec.zone();
        if (dispatched.approachFrom)
            fuel(w, bought, mpg, approachStates, w.day(pickup - DemoPastDispatch::approachDays + 1), serial);
        fuel(w, bought, mpg, outStates, TimeZone::dayOf(DemoWriter::text(loaded, "dateTo"), zone), serial);
        if (goesOn)
            fuel(
                w, bought, mpg, backStates, TimeZone::dayOf(DemoWriter::text(empty, "dateTo"), zone), serial);
        for (const StateLeg &leg : lane.loaded) {
            const Plaza *plaza = nullptr;
            for (const Plaza &p : plazas)
                if (std::string(p.state) == leg.state)
                    plaza = &p;
            if (!plaza)
                continue;
            w.add("tolls",
                { { "truckId", truck }, { "driverId", DemoWriter::keyOrNull(driver) },
                    { "transponder", transponders[k] }, { "transactionDate", w.at(pickup, "17:15:00Z") },
                    { "postDate", w.at(pickup + 2, "00:00:00Z") }, { "plaza", plaza->plaza },
                    { "location", plaza->location }, { "facilityAgency", plaza->agency },
                    { "amount", plaza->amount },
                    // Paid with the week's settlement, as the trip's legs are.
                    { "settlementSkipped", skipped(driver) } });
            break; // one toll a trip: at the first plaza on the way
        }
    }
}

} // namespace

nlohmann::json DemoMileage::dieselBought(const Diesel &by, const std::string &state, double gallons,
    const std::string &at, const std::string &invoice)
{
    const double price = 3.799;
    const double amount = std::round(gallons * price * 100) / 100;
    return { { "type", "Fuel" }, { "provider", "None" }, { "cardNumber", "70830500999" + by.unit },
        { "transactionDate", at }, { "invoice", invoice }, { "unit", by.unit }, { "truckId", by.truck },
        { "driverId", DemoWriter::keyOrNull(by.driver) },
        { "settlementSkipped", by.driver && by.paid ? "Paid" : "NoSkip" },
        { "locationName", "Love's Travel Stop" }, { "city", mileageFuelStopOf(state) }, { "state", state },
        { "item", "ULSD" }, { "retailUnitPrice", 3.849 }, { "yourUnitPrice", price }, { "quantity", gallons },
        { "amount", amount }, { "total", amount } };
}

bool DemoMileage::pastLoad(const std::string &orderNumber)
{
    for (const PastTrip &trip : pastTrips())
        if (trip.number == orderNumber)
            return true;
    return false;
}

double DemoMileage::milesPerGallonOf(const nlohmann::json &truck)
{
    return std::max(DemoWriter::number(truck, "mpG", 6.2), 1.0);
}

void DemoMileage::writeOrders(DemoWriter &w)
{
    for (const PastTrip &trip : pastTrips())
        if (!w.find("orders", "orderNumber", trip.number))
            writePastOrder(w, trip);
}

bool DemoMileage::seed(RecordStore &store, CompanyContext &companies, FileStore &files)
{
    bool seeded = false;
    std::deque<PastLoad> past;
    DemoWriter w(store, companies, "northwind");
    store.transaction([&] {
        Database &db = store.database();
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-mileage'").step())
            return;
        if (const std::int64_t dedicated = w.find("companies", "name", "NW Dedicated")) {
            w.update("companies", dedicated, { { "iftaMilesConnection", "Samsara" } });
            if (const std::int64_t truck = w.find("trucks", "unitNumber", "104"))
                w.update("trucks", truck, { { "companyId", dedicated } });
        }
        writeReceivers(w);
        writeSpareFlatbed(w);
        loads(w, past);
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-mileage', '1')");
        seeded = true;
    });
    // The papers keep their bytes in transactions of their own.
    for (const PastLoad &load : past)
        demoorders::writeDocuments(w, files, load.records);
    return seeded;
}

} // namespace localserver
