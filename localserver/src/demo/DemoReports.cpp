/*
 * Adds the records behind the trailer and settlement reports of one demo company, once, under a
 * marker of its own in the meta table. DemoReports::seed opens a transaction, has demohistory
 * write the trailer drops and then lets paidLegs tie two existing movements to two existing
 * settlements. paidLegs looks its records up instead of creating them, so drivers, orders and
 * settlements must be there first: it returns quietly when one is missing, and the marker is set
 * all the same.
 */
#include "demo/DemoReports.h"

#include "database/Database.h"
#include "demo/DemoRecordHistory.h"
#include "demo/DemoWriter.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"
#include "settlements/SettlementHold.h"

#include <cmath>
#include <utility>
#include <vector>

namespace localserver {
namespace {

// Maria Lopez's trip of NW-1004 a month ago, paid by her stored
// settlements: the loaded leg by the older one, the empty move to the steel
// yard, left out at first, by the newer one. Each settlement lists the leg
// it pays.
void paidLegs(DemoWriter &w)
{
    const std::int64_t maria = w.find("drivers", "lastName", "Lopez");
    const std::int64_t order = w.find("orders", "orderNumber", "NW-1004");
    if (!maria || !order)
        return;
    Database &db = w.store().database();
    std::vector<std::int64_t> hers; // oldest first
    {
        // The table name comes from the registry and is joined into the text, since SQL cannot
        // bind identifiers. The cast lets a driverId match whether it is stored as a number or as
        // digits. Settlements of the same date are ordered by id, so front() and back() are well
        // defined.
        auto found = db.prepare("SELECT id FROM \"" + w.store().kinds().get("settlements").table()
            + "\" WHERE tenant_id = ?1 AND CAST(\"driverId\" AS TEXT) = ?2 ORDER BY \"date\", id");
        found.bindAll(w.tenant(), std::to_string(maria));
        while (found.step())
            hers.push_back(found.integer(0));
    }
    const ListScope legs = w.scope("movements", "orders", order);
    std::int64_t loaded = 0, empty = 0;
    {
        // The conditional picks the variable to assign. Any status but "Empty" counts as loaded,
        // and a later row of the same sort replaces an earlier one.
        auto found = db.prepare("SELECT id, status FROM \"" + legs.kind->table()
            + "\" WHERE tenant_id = ?1 AND \"ownerId\" = ?2 AND \"driverId\" = ?3 ORDER BY id");
        found.bindAll(w.tenant(), order, maria);
        while (found.step())
            (found.text(1) == "Empty" ? empty : loaded) = found.integer(0);
    }
    // With fewer than two settlements, front() and back() would be the same one and both legs
    // would land on it.
    if (hers.size() < 2 || !loaded || !empty)
        return;
    const nlohmann::json trip = w.read("orders", order);
    const double payRate = DemoWriter::number(w.read("drivers", maria), "payRate", 0.55);
    for (const auto &[leg, settlement] : { std::pair { loaded, hers.front() }, { empty, hers.back() } }) {
        w.update(legs, leg, SettlementHold::change("driverSettlementId", settlement));
        const auto stored = w.store().read(legs, leg, w.context());
        if (!stored)
            continue;
        const std::string type = DemoWriter::text(*stored, "status") == "Empty" ? "Empty" : "Loaded";
        const double distance = DemoWriter::number(*stored, "distance");
        // The order's rate goes on the loaded leg alone, so the two rows together count it once.
        // The paycheck is rounded to cents: 123.4 miles at 0.62 is 76.508, stored as 76.51.
        w.add("settlement-movements",
            { { "settlementId", settlement }, { "driverId", maria }, { "orderId", order },
                { "movementId", leg }, { "loadNumber", DemoWriter::text(trip, "loadNumber") },
                { "status", type }, { "type", DemoWriter::text(trip, "type") },
                { "invoicingCompany", "Northwind Freight Lines" }, { "truck", "101" },
                { "location", DemoWriter::text(*stored, "origin") },
                { "locationEnd", DemoWriter::text(*stored, "destination") },
                { "startDate", DemoWriter::text(*stored, "dateFrom").substr(0, 10) },
                { "endDate", DemoWriter::text(*stored, "dateTo").substr(0, 10) },
                { "rate", type == "Loaded" ? DemoWriter::number(trip, "rate") : 0.0 },
                { "distance", distance }, { "payUnit", DemoWriter::number(*stored, "payUnit") },
                { "payMethodName", "Total Miles" },
                { "paycheck", std::round(distance * payRate * 100) / 100 }, { "secondDriver", false } });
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
        demohistory::writeTrailerDrops(north);
        paidLegs(north);
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-reports', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
