/*
 * Gives truck 104 of the tenant northwind its full load board posting, dated relative to the
 * tenant's current day. The seed runs in one store transaction: it looks for its marker row in
 * meta, finds the truck, writes postingData and then inserts the marker. With the marker present
 * it returns false and changes nothing. DemoTrucks.cpp writes a short posting under the same id,
 * so this seed belongs after that one.
 */
#include "demo/DemoTruckPostings.h"

#include "database/Database.h"
#include "demo/DemoTenant.h"
#include "util/DateTimeText.h"

#include <cstdlib>

namespace localserver {
namespace {

// Reads year, month and day from fixed positions of a YYYY-MM-DD text and ignores what follows, so
// a full timestamp works too. Counting in days carries over month ends: 2024-01-30 with offset 3
// gives 2024-02-02.
std::string demoTruckPostingsDayOf(const std::string &today, int offset)
{
    const std::int64_t days = datetime::daysFromCivil(std::atoi(today.substr(0, 4).c_str()),
        unsigned(std::atoi(today.substr(5, 2).c_str())), unsigned(std::atoi(today.substr(8, 2).c_str())));
    return datetime::civilFromDays(days + offset);
}

} // namespace

bool DemoTruckPostings::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-truck-postings'").step())
            return;
        DemoTenant north(store, companies, "northwind");
        const std::int64_t truck = north.find("trucks", "unitNumber", "104");
        if (truck) {
            const auto record = store.read(north.scope("trucks"), truck, north.context());
            // The posting takes the company of the truck itself. It is null when the truck cannot
            // be read or has no companyId.
            const nlohmann::json company
                = record ? record->value("companyId", nlohmann::json()) : nlohmann::json();
            const std::string today = north.context().today;
            north.update("trucks", truck,
                { { "postingData",
                    nlohmann::json::array({ {
                        { "provider", "dat" },
                        { "postingId", "DAT-104-77" },
                        { "companyId", company },
                        { "truckId", truck },
                        { "equipmentType", "V" },
                        { "referenceId", "104" },
                        { "ltl", false },
                        { "length", 53 },
                        { "weight", 45000 },
                        { "comments", "Team drivers, drop and hook preferred" },
                        { "minRatePerMile", 2.35 },
                        { "contactType", "Cell" },
                        { "exposure",
                            { { "earliestAvailability", today.substr(0, 10) },
                                { "latestAvailability", demoTruckPostingsDayOf(today, 3) } } },
                        { "origin", { { "city", "Chicago" }, { "state", "IL" }, { "zip", "60607" } } },
                        { "destination",
                            { { "type", "Area" }, { "areaInfo", { { "states", { "TX", "OK" } } } } } },
                        { "createdDate", demoTruckPostingsDayOf(today, -1) + "T14:00:00.000Z" },
                        { "updatedDate", today.substr(0, 10) + "T08:00:00.000Z" },
                        { "isExposed", true },
                    } }) } });
        }
        // Written whether or not truck 104 was found, so true means that the seed has run, not
        // that a posting exists.
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-truck-postings', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
