#include "demo/DemoFleetEquipment.h"
#include "demo/DemoWriter.h"

#include "database/Database.h"
#include "records/RecordStore.h"

namespace localserver {
namespace {

void highlights(DemoWriter &p)
{
    const char *rules[][3] = { { "TruckExpirationDays", "30", "60" }, { "TruckTax2290Days", "10", "30" },
        { "TruckLiabilityOffDateDays", "30", "60" }, { "TrailerExpirationDays", "30", "60" } };
    for (const auto &rule : rules) {
        if (!p.findText("highlights", "name", rule[0]))
            p.add("highlights",
                { { "name", rule[0] }, { "warnValue", rule[1] }, { "earlyWarnValue", rule[2] } });
    }
    // Truck 104: its plate within the warning days (10), form 2290 within the
    // early warning (20) and its liability beyond both.
    p.updateFound(
        "trucks", p.findText("trucks", "unitNumber", "104"), { { "liabilityOffDate", p.day(200) } });
}

void locations(DemoWriter &p)
{
    const std::int64_t yard = p.add("locations",
        { { "name", "Fleet Yard D&H" }, { "address", "40 Hook Rd" }, { "city", "Joliet" }, { "state", "IL" },
            { "zip", "60431" }, { "country", "USA" }, { "latitude", 41.5095 }, { "longitude", -88.1434 },
            { "dropAndHook", true } });
    const std::int64_t lot = p.add("locations",
        { { "name", "Fleet Street Lot" }, { "address", "12 Street Ave" }, { "city", "Joliet" },
            { "state", "IL" }, { "zip", "60432" }, { "country", "USA" }, { "latitude", 41.5262 },
            { "longitude", -88.0631 } });
    const struct
    {
        const char *unit;
        std::int64_t location;
        int day;
        const char *time;
    } trailers[]
        // The yard's own clock: the service reads a time without zone as the
        // company's. 5401 then stands where truck 102 dropped it four days
        // ago, as the yard's pool tells (DemoTrailerDrops.cpp); 5402 came in
        // yesterday afternoon, before any walk of the yard today.
        = { { "5401", yard, 0, "T08:00:00" }, { "5402", yard, -1, "T16:00:00" },
              { "5403", lot, 0, "T08:00:00" } };
    // Leased from the company's fleet lessor, as its other trailers are.
    const std::int64_t owner = p.findText("vendors", "name", "Lakeshore Equipment Leasing");
    for (const auto &t : trailers)
        p.add("trailers",
            { { "unitNumber", t.unit }, { "type", "DV" }, { "make", "Utility" },
                { "plate", std::string("JL") + t.unit }, { "state", "IL" }, { "active", true },
                { "locationId", t.location }, { "locationDate", p.day(t.day) + t.time },
                { "ownerId", owner ? nlohmann::json(owner) : nlohmann::json() } });
}

void pickers(DemoWriter &p)
{
    p.add("fuel-card-transactions",
        { { "transactionDate", p.day(-2) + "T14:30:00Z" }, { "cardNumber", "7083050012345678" },
            { "item", "ULSD" }, { "retailUnitPrice", 3.86 }, { "yourUnitPrice", 3.86 }, { "quantity", 82.5 },
            { "amount", 318.45 }, { "fees", 0 }, { "discount", 0 }, { "total", 318.45 }, { "city", "Joliet" },
            { "state", "IL" } });
    // On Maria Lopez's own transponder, which no truck carries, on the truck
    // she drives: hers, and deducted in her next pay run. Paid at 23:15 in
    // Chicago on NW-1010's night run in from Peoria (05:15 the next morning
    // in UTC), on the leg's first day.
    const std::int64_t maria = p.find("drivers", "lastName", "Lopez");
    const std::int64_t truck = p.find("trucks", "unitNumber", "101");
    p.add("tolls",
        { { "transactionDate", p.day(-6) + "T23:15:00" }, { "postDate", p.day(-4) + "T00:00:00Z" },
            { "amount", 12.75 }, { "transponder", "EZ-000120" }, { "driverId", DemoWriter::keyOrNull(maria) },
            { "truckId", DemoWriter::keyOrNull(truck) }, { "plaza", "Joliet Plaza 41" },
            { "location", "I-80 Tollway" }, { "facilityAgency", "Illinois Tollway" } });
}

} // namespace

bool DemoFleetEquipment::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-fleet-pages'").step())
            return;
        DemoWriter north(store, companies, "northwind");
        highlights(north);
        locations(north);
        pickers(north);
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-fleet-pages', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
