/*
 * Completes the demo companies' places in two separate steps, each with its own marker in meta and
 * its own transaction. seed() reworks the Chicago dock, puts a truck there, and adds a depot and a
 * yard that the warehouses are tied to. zones() then gives places in both companies a time zone by
 * their state and refreshes the orders that show it. It runs once over the places stored at that
 * moment, so it has to follow whatever adds locations.
 */
#include "demo/DemoLocations.h"

#include "database/Database.h"
#include "demo/DemoTenant.h"
#include "orders/OrderPlaces.h"
#include "records/ListRequest.h"
#include "records/RecordQuery.h"

#include <map>
#include <string>

namespace localserver {
namespace {

// Each entry of `days` is an array of week day, opening and closing time. The old rows go first,
// since removing by location afterwards would take the new ones too; an empty `days` leaves the
// location without hours.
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
        // Three entries a row keep this an array of arrays. nlohmann::json reads a list made only
        // of pairs that start with a string as an object instead.
        replaceHours(t, chicago,
            { { "Monday", "07:00", "18:00" }, { "Tuesday", "07:00", "18:00" },
                { "Wednesday", "07:00", "18:00" }, { "Thursday", "07:00", "18:00" },
                { "Friday", "07:00", "18:00" }, { "Saturday", "9:00:00", "13:00:00" } });
        // Truck 101 stands at the dock since NW-1010 (DemoDriverRecords.cpp):
        // its reported place is the dock's.
        const nlohmann::json dock = t.read("locations", chicago);
        // The truck is moved only if it exists and the dock has a numeric latitude; otherwise its
        // stored position stays.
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
    // The new id is kept because both warehouses below are pointed at this yard, each only if it
    // is found.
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

// The time zone of a place by its state, as the location page numbers
// them (5 Eastern, 6 Central, 7 Mountain); 0 for a state the demo has no
// place in.
int demoLocationZone(const std::string &state)
{
    static const std::map<std::string, int> zones { { "GA", 5 }, { "IN", 5 }, { "OH", 5 }, { "PA", 5 },
        { "IL", 6 }, { "MO", 6 }, { "NE", 6 }, { "TN", 6 }, { "TX", 6 }, { "WI", 6 }, { "AZ", 7 },
        { "CO", 7 }, { "MT", 7 }, { "NM", 7 } };
    // "TX" gives 6, while a state outside the table, such as "CA", gives 0, which the caller takes
    // as no zone to write.
    const auto it = zones.find(state);
    return it == zones.end() ? 0 : it->second;
}

void demoLocationZones(DemoTenant &t)
{
    // A place that already has a numeric zone keeps it, and one without a state in text form is
    // passed over.
    for (const std::int64_t id : t.all("locations")) {
        const nlohmann::json place = t.read("locations", id);
        const auto state = place.find("state");
        if (state == place.end() || !state->is_string() || place.value("timeZone", nlohmann::json()).is_number())
            continue;
        if (const int zone = demoLocationZone(state->get<std::string>()))
            t.update("locations", id, { { "timeZone", zone } });
    }
    // The orders' lists show their places' zones.
    const ListScope orders = t.scope("orders");
    // Must come after the loop above, so that the orders pick up the zones just written. It goes
    // through all of the company's orders, not only those whose places changed.
    for (const std::int64_t id : t.all("orders"))
        OrderPlaces::update(t.store(), orders, id, t.context());
}

} // namespace

// Returns true only if this call did the work; with the marker present it leaves the lambda early
// and returns false.
bool DemoLocations::zones(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-location-zones'").step())
            return;
        for (const char *tenant : { "northwind", "bluecanyon" }) {
            DemoTenant t(store, companies, tenant);
            demoLocationZones(t);
        }
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-location-zones', '1')");
        seeded = true;
    });
    return seeded;
}

// Its marker is separate from that of zones(), so either step can be done already while the other
// still has to run. Only northwind gets these places.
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
