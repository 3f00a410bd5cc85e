#include "demo/DemoReports.h"

#include "database/Database.h"
#include "demo/DemoWriter.h"
#include "records/RecordStore.h"

namespace localserver {
namespace {

void trailerDrops(DemoWriter &w)
{
    const std::int64_t yard = w.find("locations", "name", "Fleet Yard D&H");
    if (!yard)
        return;
    struct Drop
    {
        const char *trailer, *truck, *order;
        int day;
        const char *time;
        bool loaded;
        bool released; // by Cora, three days ago
    };
    const Drop drops[] = {
        { "5401", "102", "NW-1023", -12, "09:30:00.000Z", false, false },
        { "5401", "102", "NW-1003", -4, "18:10:00.000Z", true, false },
        { "5402", "103", "NW-1016", -6, "16:20:00.000Z", true, true },
    };
    for (const Drop &d : drops) {
        const std::int64_t trailer = w.find("trailers", "unitNumber", d.trailer);
        if (!trailer)
            continue;
        const std::int64_t truck = w.find("trucks", "unitNumber", d.truck);
        const std::int64_t order = w.find("orders", "orderNumber", d.order);
        const nlohmann::json driver = truck ? w.read("trucks", truck).value("driverId", nlohmann::json()) : nlohmann::json();
        nlohmann::json record = { { "trailerId", trailer }, { "locationId", yard },
            { "truckId", truck ? nlohmann::json(truck) : nlohmann::json() }, { "driverId", driver },
            { "orderId", order ? nlohmann::json(order) : nlohmann::json() },
            { "dropDate", w.at(d.day, d.time) }, { "dropUser", "Cora Coordinator" },
            { "coordinator", "Cora Coordinator" }, { "loaded", d.loaded } };
        if (d.released) {
            record["releasedAt"] = w.at(-3, "11:05:00.000Z");
            record["releasedBy"] = "Cora Coordinator";
        }
        w.add("trailer-drops", record);
    }
}

} // namespace

bool DemoReports::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-reports'").step())
            return;
        DemoWriter north(store, companies, "northwind");
        trailerDrops(north);
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-reports', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
