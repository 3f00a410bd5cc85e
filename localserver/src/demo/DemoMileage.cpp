#include "demo/DemoMileage.h"

#include "database/Database.h"
#include "demo/DemoWriter.h"
#include "records/RecordStore.h"

#include <cmath>
#include <cstdio>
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

struct Lane
{
    const char *origin, *destination;
    std::vector<StateLeg> loaded; // out
    std::vector<StateLeg> empty;  // back
    double rate;
};

const std::vector<Lane> &lanes()
{
    static const std::vector<Lane> all = {
        { "Chicago, IL", "Dallas, TX", { { "IL", 182 }, { "MO", 291 }, { "OK", 236 }, { "TX", 214 } },
            { { "TX", 181 }, { "AR", 302 }, { "MO", 208 }, { "IL", 251 } }, 2650 },
        { "Chicago, IL", "Columbus, OH", { { "IL", 61 }, { "IN", 158 }, { "OH", 139 } },
            { { "OH", 139 }, { "IN", 158 }, { "IL", 61 } }, 1180 },
        { "Dallas, TX", "Atlanta, GA", { { "TX", 168 }, { "LA", 191 }, { "MS", 203 }, { "AL", 171 }, { "GA", 62 } },
            { { "GA", 98 }, { "TN", 247 }, { "AR", 283 }, { "TX", 197 } }, 2380 },
        { "Chicago, IL", "Nashville, TN", { { "IL", 203 }, { "IN", 92 }, { "KY", 158 }, { "TN", 26 } },
            { { "TN", 26 }, { "KY", 158 }, { "IN", 92 }, { "IL", 203 } }, 1540 },
        { "Dallas, TX", "Kansas City, MO", { { "TX", 82 }, { "OK", 258 }, { "KS", 172 }, { "MO", 16 } },
            { { "MO", 16 }, { "KS", 172 }, { "OK", 258 }, { "TX", 82 } }, 1720 },
    };
    return all;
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

nlohmann::json milesOf(const std::vector<StateLeg> &legs, double &total)
{
    nlohmann::json states = nlohmann::json::array();
    total = 0;
    for (const StateLeg &leg : legs) {
        states.push_back({ { "state", leg.state }, { "distance", leg.miles } });
        total += leg.miles;
    }
    return states;
}

nlohmann::json keyOrNull(std::int64_t id)
{
    return id ? nlohmann::json(id) : nlohmann::json();
}

void fuel(DemoWriter &w, const std::string &unit, std::int64_t truck, const StateLeg &where, double miles,
    const std::string &at, int serial)
{
    const double gallons = std::round(miles / 6.2 * 10) / 10;
    const double price = 3.799;
    char invoice[32];
    std::snprintf(invoice, sizeof invoice, "NW-IF-%05d", serial);
    w.add("fuel-card-transactions",
        { { "type", "Fuel" }, { "provider", "None" }, { "cardNumber", "70830500999" + unit },
            { "transactionDate", at }, { "invoice", invoice }, { "unit", unit }, { "truckId", truck },
            { "locationName", "Love's Travel Stop" }, { "state", where.state }, { "item", "ULSD" },
            { "retailUnitPrice", 3.849 }, { "yourUnitPrice", price }, { "quantity", gallons },
            { "amount", std::round(gallons * price * 100) / 100 },
            { "total", std::round(gallons * price * 100) / 100 } });
}

void loads(DemoWriter &w)
{
    Database &db = w.store().database();
    std::int64_t customer = 0;
    {
        auto first = db.prepare("SELECT MIN(id) FROM rec_customers WHERE tenant_id = ?1");
        first.bindAll(w.tenant());
        if (first.step() && !first.isNull(0))
            customer = first.integer(0);
    }
    const char *units[] = { "101", "102", "103", "104" };
    const char *transponders[] = { "EZ-000118", "EZ-000119", "EZ-000122", "EZ-000123" };
    int number = 0, serial = 0;
    // Every two weeks over fifteen months, the trucks a few days apart.
    for (int trip = 31; trip >= 0; --trip) {
        for (int k = 0; k < 4; ++k) {
            const std::int64_t truck = w.find("trucks", "unitNumber", units[k]);
            if (!truck)
                continue;
            const std::int64_t driver = DemoWriter::key(w.read("trucks", truck), "driverId");
            const Lane &lane = lanes()[std::size_t(trip + k) % lanes().size()];
            const int pickup = -(10 + 14 * trip + 3 * k);
            const int delivery = pickup + 1;
            char orderNumber[16];
            std::snprintf(orderNumber, sizeof orderNumber, "NW-%04d", 2000 + ++number);
            const std::int64_t order = w.add("orders",
                { { "orderNumber", orderNumber }, { "status", "Completed" }, { "type", "General" },
                    { "customerId", keyOrNull(customer) }, { "rate", lane.rate }, { "pickupDate", w.day(pickup) },
                    { "deliveryDate", w.day(delivery) } });
            const ListScope legs = w.scope("movements", "orders", order);
            double out = 0, back = 0;
            const nlohmann::json outStates = milesOf(lane.loaded, out);
            const nlohmann::json backStates = milesOf(lane.empty, back);
            w.add(legs,
                { { "status", "Loaded" }, { "truckId", truck }, { "origin", lane.origin },
                    { "destination", lane.destination }, { "dateFrom", w.at(pickup, "08:00:00.000Z") },
                    { "dateTo", w.at(delivery, "16:00:00.000Z") }, { "distance", out }, { "miles", out },
                    { "milesPerState", outStates }, { "priority", 1 } });
            w.add(legs,
                { { "status", "Empty" }, { "truckId", truck }, { "origin", lane.destination },
                    { "destination", lane.origin }, { "dateFrom", w.at(delivery + 1, "07:00:00.000Z") },
                    { "dateTo", w.at(delivery + 2, "15:00:00.000Z") }, { "distance", back }, { "miles", back },
                    { "milesPerState", backStates }, { "priority", 2 } });
            if (k != 3) {
                fuel(w, units[k], truck, lane.loaded.front(), out, w.at(pickup, "07:30:00Z"), ++serial);
                fuel(w, units[k], truck, lane.empty.front(), back, w.at(delivery + 1, "06:40:00Z"), ++serial);
            }
            for (const StateLeg &leg : lane.loaded) {
                const Plaza *plaza = nullptr;
                for (const Plaza &p : plazas)
                    if (std::string(p.state) == leg.state)
                        plaza = &p;
                if (!plaza)
                    continue;
                w.add("tolls",
                    { { "truckId", truck }, { "driverId", keyOrNull(driver) }, { "transponder", transponders[k] },
                        { "transactionDate", w.at(pickup, "11:15:00Z") }, { "postDate", w.at(pickup + 2, "00:00:00Z") },
                        { "plaza", plaza->plaza }, { "location", plaza->location },
                        { "facilityAgency", plaza->agency }, { "amount", plaza->amount } });
                break; // one toll a trip: at the first plaza on the way
            }
        }
    }
}

} // namespace

bool DemoMileage::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-mileage'").step())
            return;
        DemoWriter w(store, companies, "northwind");
        if (const std::int64_t dedicated = w.find("companies", "name", "NW Dedicated")) {
            w.update("companies", dedicated, { { "iftaMilesConnection", "Samsara" } });
            if (const std::int64_t truck = w.find("trucks", "unitNumber", "104"))
                w.update("trucks", truck, { { "companyId", dedicated } });
        }
        loads(w);
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-mileage', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
