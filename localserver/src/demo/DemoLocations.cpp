#include "demo/DemoLocations.h"

#include "database/Database.h"
#include "demo/DemoTenant.h"
#include "records/ListRequest.h"
#include "records/RecordQuery.h"

namespace localserver {
namespace {

void replaceHours(DemoTenant &t, std::int64_t location, const nlohmann::json &days)
{
    const ListScope scope = t.scope("location-open-hours");
    ListRequest request;
    request.fields = { "id" };
    request.search = { { "locationId", { { "$eq", location } } } };
    for (const auto &row : queryRows(t.store(), scope, request, t.context()))
        t.store().remove(scope, row.value("id", std::int64_t(0)));
    for (const auto &day : days)
        t.add("location-open-hours",
            { { "locationId", location }, { "weekDay", day[0] }, { "openTime", day[1] },
                { "closeTime", day[2] } });
}

void demoLocationsNorthwind(DemoTenant &t)
{
    const std::int64_t chicago = t.find("locations", "name", "Chicago Cross-Dock");
    if (chicago) {
        t.update("locations", chicago, { { "terminal", true }, { "contact", "Dock Office" } });
        replaceHours(t, chicago,
            { { "Monday", "07:00", "18:00" }, { "Tuesday", "07:00", "18:00" },
                { "Wednesday", "07:00", "18:00" }, { "Thursday", "07:00", "18:00" },
                { "Friday", "07:00", "18:00" }, { "Saturday", "9:00:00", "13:00:00" } });
        // Truck 101 stands at the dock since NW-1010 (DemoDriverRecords.cpp):
        // its reported place is the dock's.
        const nlohmann::json dock = t.read("locations", chicago);
        if (const std::int64_t truck = t.find("trucks", "unitNumber", "101");
            truck && dock.value("latitude", nlohmann::json()).is_number())
            t.update("trucks", truck,
                { { "latitude", dock["latitude"] },
                    { "longitude", dock.value("longitude", nlohmann::json()) } });
    }
    t.add("locations",
        { { "name", "Absarokee Depot" }, { "address", "1 Depot Rd" }, { "city", "Absarokee" },
            { "state", "MT" }, { "zip", "59001" }, { "country", "USA" }, { "latitude", 45.5205 },
            { "longitude", -109.4418 } });
    const std::int64_t yard = t.add("locations",
        { { "name", "Northwind Shop Yard" }, { "address", "1500 Touhy Ave" }, { "city", "Elk Grove Village" },
            { "state", "IL" }, { "zip", "60007" }, { "country", "USA" }, { "latitude", 42.0086 },
            { "longitude", -87.9969 }, { "warehouse", true }, { "contact", "Parts Desk" } });
    if (const std::int64_t shop = t.find("warehouses", "name", "Shop Warehouse"))
        t.update("warehouses", shop, { { "locationId", yard }, { "margin", 15 } });
    // The main warehouse keeps its stock at the shop yard too.
    if (const std::int64_t main = t.find("warehouses", "name", "Main Warehouse"))
        t.update("warehouses", main, { { "locationId", yard } });
}

} // namespace

bool DemoLocations::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-locations'").step())
            return;
        DemoTenant north(store, companies, "northwind");
        demoLocationsNorthwind(north);
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-locations', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
