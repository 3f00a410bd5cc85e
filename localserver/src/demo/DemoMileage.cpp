#include "demo/DemoMileage.h"

#include "database/Database.h"
#include "demo/DemoFuelHours.h"
#include "demo/DemoOrderStory.h"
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

// The equipment a truck's trailer takes: 101 pulls a reefer, 103 a flatbed.
const char *equipmentOf(const std::string &unit)
{
    return unit == "101" ? "R" : unit == "103" ? "F" : "V";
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

void loads(DemoWriter &w, std::deque<PastLoad> &past)
{
    const char *units[] = { "101", "102", "103", "104" };
    // The trailer each pulls when its truck names none (104: the dry van of
    // Dana's live load): a company truck's movement needs its trailer.
    const char *trailers[] = { "5301", "5302", "5303", "5304" };
    const char *transponders[] = { "EZ-000118", "EZ-000119", "EZ-000122", "EZ-000123" };
    int serial = 0;
    const RoadMiles road(OrderMiles::mapSettings(w.store(), w.tenant(), w.context()));
    for (const PastTrip &trip : pastTrips()) {
        const int k = trip.unit;
        const std::int64_t truck = w.find("trucks", "unitNumber", units[k]);
        if (!truck)
            continue;
        const nlohmann::json truckRecord = w.read("trucks", truck);
        const std::int64_t driver = DemoWriter::key(truckRecord, "driverId");
        const std::int64_t coDriver = DemoWriter::key(truckRecord, "coDriverId");
        std::int64_t trailer = DemoWriter::key(truckRecord, "trailerId");
        if (!trailer)
            trailer = w.find("trailers", "unitNumber", trailers[k]);
        const Lane &lane = *trip.lane;
        const int pickup = trip.pickup;
        const int delivery = pickup + 1;
        PastLoad &load = past.emplace_back();
        load.number = trip.number;
        const std::string &kept = load.number;
        // Its order record is written before the live orders (older
        // work holds the lower ids).
        std::int64_t order = w.find("orders", "orderNumber", kept);
        if (!order)
            order = writePastOrder(w, trip);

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
        plan.equipment = equipmentOf(units[k]);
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
        double out = 0, back = 0;
        const nlohmann::json outStates
            = milesOf(lane.loaded, road, records.locations.front(), records.locations.back(), out);
        const nlohmann::json backStates
            = milesOf(lane.empty, road, records.locations.back(), records.locations.front(), back);
        // Company drivers earn their rate a mile, on the settlement of
        // that week (the pay runs before this book list them as paid); the
        // truck's latest load, delivered in the last weeks, is the next pay
        // run's, with its fuel and toll, which that run deducts.
        const bool latest = trip.pickup == -(10 + 3 * k);
        const auto skipped = [&](std::int64_t who) { return who && !latest ? "Paid" : "NoSkip"; };
        // The loaded leg holds the gross pay a truck's connect gives the
        // order, from which each driver's pay follows by his pay method;
        // the run home empty holds none.
        const double gross = ordergrosspay::ofConnect(
            w.read("orders", order), ordergrosspay::targetCostPercent(w.store().database(), w.tenant()));
        const nlohmann::json crew = { { "truckId", truck }, { "trailerId", DemoWriter::keyOrNull(trailer) },
            { "driverId", DemoWriter::keyOrNull(driver) }, { "coDriverId", DemoWriter::keyOrNull(coDriver) },
            { "settlementDriverSkipped", skipped(driver) },
            { "settlementCoDriverSkipped", skipped(coDriver) }, { "driverGroups", nlohmann::json::array() } };
        nlohmann::json loaded = { { "status", "Loaded" }, { "origin", lane.origin },
            { "destination", lane.destination }, { "locationId", DemoWriter::keyOrNull(fromPlace) },
            { "locationEndId", DemoWriter::keyOrNull(toPlace) }, { "orderStopId", from["id"] },
            { "orderStopEndId", to["id"] }, { "dateFrom", from["actualDateTo"] },
            { "dateTo", to["actualDateFrom"] }, { "distance", out }, { "miles", out },
            { "milesPerState", outStates }, { "payUnit", gross }, { "priority", 1 } };
        loaded.update(crew);
        // The truck heads home empty the day after the delivery.
        nlohmann::json empty = { { "status", "Empty" }, { "origin", lane.destination },
            { "destination", lane.origin }, { "locationId", DemoWriter::keyOrNull(toPlace) },
            { "locationEndId", DemoWriter::keyOrNull(fromPlace) },
            { "dateFrom", w.at(delivery + 1, "07:00:00.000Z") },
            { "dateTo", w.at(delivery + 2, "15:00:00.000Z") }, { "distance", back }, { "miles", back },
            { "milesPerState", backStates }, { "payUnit", 0 }, { "priority", 2 } };
        empty.update(crew);
        for (const nlohmann::json *leg : { &loaded, &empty })
            records.movements.push_back(*w.store().read(legs, w.add(legs, *leg), w.context()));
        records.loadedMiles = out;
        records.emptyMiles = back;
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
        fuel(w, bought, mpg, outStates, TimeZone::dayOf(DemoWriter::text(loaded, "dateTo"), zone), serial);
        fuel(w, bought, mpg, backStates, TimeZone::dayOf(DemoWriter::text(empty, "dateTo"), zone), serial);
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
