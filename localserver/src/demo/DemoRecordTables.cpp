/*
 * Writes the rows behind Northwind's record pages: a part's log entry, a driver's recurring
 * charges and settlements with their movements, and trailer drops. One transaction covers it all
 * and ends with a meta key that stops a second run. The rows hang on parts, transfers, drivers,
 * locations and trailers found by name or number, so those have to be seeded first. Where a needed
 * record is not found its section is left out, while a missing optional one becomes null. The key
 * is set in both cases, so a skipped section is not filled in later.
 */
#include "demo/DemoRecordTables.h"

#include "database/Database.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"

namespace localserver {
namespace {

// Returns the lowest matching id, or 0 for none, which callers turn into null or a skipped
// section. The where text goes into the SQL unchanged, with its values already quoted inside it;
// just the tenant is bound.
std::int64_t firstId(RecordStore &store, const std::string &path, const std::string &tenantId,
    const std::string &where = "1 = 1")
{
    auto s = store.database().prepare("SELECT id FROM \"" + store.kinds().get(path).table()
        + "\" WHERE tenant_id = ?1 AND " + where + " ORDER BY id LIMIT 1");
    s.bind(1, tenantId);
    return s.step() ? s.integer(0) : 0;
}

// Aisha Khan's four settlements, the last one an owner settlement paired
// with her third, each paying two movements.
void settlements(
    RecordStore &store, const ListContext &context, const std::string &tenant, std::int64_t aisha)
{
    const ListScope settlements { &store.kinds().get("settlements"), tenant, {}, 0 };
    const ListScope movements { &store.kinds().get("settlement-movements"), tenant, {}, 0 };
    const std::int64_t company = firstId(store, "companies", tenant, "\"name\" = 'Northwind Freight Lines'");
    // Her owner settlements are paid to her company.
    const std::int64_t vendor = firstId(store, "vendors", tenant, "\"name\" = 'Khan Trucking LLC'");
    // Carries the third settlement's id into the last pass. The loop has to run in this order,
    // since the owner settlement needs that id when it is created.
    std::int64_t paired = 0;
    // Two weeks apart, except that the last two are equal because the owner settlement belongs to
    // the same period as its pair.
    const char *dates[] = { "2026-02-06", "2026-02-20", "2026-03-06", "2026-03-06" };
    for (int i = 0; i < 4; ++i) {
        const bool owner = i == 3;
        // The driver and vendor ids are stored as text here, while the movements below keep
        // driverId as a number. The totals run 1800, 1925, 2050 and 2175. The vendor, the pair and
        // a payValueOwner above 0 are set on the owner settlement alone.
        nlohmann::json settlement = { { "driverId", std::to_string(aisha) }, { "name", "Aisha Khan" },
            { "type", owner ? "Owner" : "Driver" }, { "companyName", "Northwind Freight Lines" },
            { "date", dates[i] }, { "cutoffDate", dates[i] }, { "total", 1800 + 125 * i },
            { "invoicingCompanyId", company ? nlohmann::json(company) : nlohmann::json() },
            { "vendorId", owner && vendor ? nlohmann::json(std::to_string(vendor)) : nlohmann::json() },
            { "pairedSettlementId", owner ? nlohmann::json(paired) : nlohmann::json() },
            { "payValueOwner", owner ? 12.5 : 0 } };
        const std::int64_t id = store.create(settlements, settlement, context);
        if (i == 2)
            paired = id;
        // The third settlement was created before this id existed, so its side of the pair can
        // only be filled in by an update now.
        if (owner) {
            // The pair names each other.
            store.update(settlements, paired, { { "pairedSettlementId", id } }, context);
            continue; // an owner settlement pays its pair's movements
        }
        // Reached for the three driver settlements, which makes six movements. With i = 1 and leg
        // = 1 the row has orderId 111, load "LD-111", rate 2500 and paycheck 950, and is marked as
        // having a second driver.
        for (int leg = 0; leg < 2; ++leg) {
            store.create(movements,
                { { "settlementId", id }, { "driverId", aisha }, { "orderId", 100 + 10 * i + leg },
                    { "loadNumber", "LD-" + std::to_string(100 + 10 * i + leg) }, { "status", "Loaded" },
                    { "invoicingCompany", "Northwind Freight Lines" }, { "truck", "T-101" },
                    { "type", "Loaded" }, { "location", "Chicago, IL" }, { "locationEnd", "Columbus, OH" },
                    { "startDate", dates[i] }, { "endDate", dates[i] }, { "rate", 2400 + 100 * leg },
                    { "distance", 355.5 + leg }, { "payUnit", 900 + 50 * leg },
                    { "payMethodName", "Per mile" }, { "paycheck", 900 + 50 * leg },
                    { "secondDriver", leg == 1 } },
                context);
        }
    }
}

// Three trailers dropped at the Chicago Cross-Dock, and a fourth that was
// dropped there and later taken on to Peoria.
void trailerDrops(RecordStore &store, const ListContext &context, const std::string &tenant)
{
    const std::int64_t chicago = firstId(store, "locations", tenant, "\"name\" = 'Chicago Cross-Dock'");
    const std::int64_t peoria = firstId(store, "locations", tenant, "\"name\" = 'Peoria Grain Terminal'");
    const std::int64_t aisha = firstId(store, "drivers", tenant, "\"firstName\" = 'Aisha'");
    const std::int64_t order = firstId(store, "orders", tenant);
    // The drops below take their locationId from these two, so without both nothing is written.
    // The driver and the order are optional and become null in the rows.
    if (!chicago || !peoria)
        return;
    const ListScope trailers { &store.kinds().get("trailers"), tenant, {}, 0 };
    const ListScope drops { &store.kinds().get("trailer-drops"), tenant, {}, 0 };
    struct Drop
    {
        const char *trailer, *truck, *type, *date, *user;
        std::int64_t location;
    };
    // Listed by date, so the ids of the created drops rise with time. Trailer 5304 comes first at
    // Chicago and last at Peoria, which leaves Peoria as its latest place.
    const Drop list[] = {
        { "5304", "104", "F", "2026-03-01T07:30:00Z", "Grace Kim", chicago },
        { "5301", "101", "DV", "2026-03-10T16:45:00Z", "Grace Kim", chicago },
        { "5302", "102", "R", "2026-03-14T09:10:00Z", "Owen Brooks", chicago },
        { "5303", "103", "F", "2026-03-18T13:25:00Z", "Grace Kim", chicago },
        { "5304", "104", "F", "2026-03-20T11:00:00Z", "Owen Brooks", peoria },
    };
    for (const Drop &d : list) {
        // The unit numbers come from the table above and are put between quotes to form the
        // condition, so "5304" is compared as text.
        const std::int64_t trailer
            = firstId(store, "trailers", tenant, "\"unitNumber\" = '" + std::string(d.trailer) + "'");
        const std::int64_t truck
            = firstId(store, "trucks", tenant, "\"unitNumber\" = '" + std::string(d.truck) + "'");
        // A drop means nothing without its trailer, so the row is skipped. An unknown truck just
        // leaves truckId null.
        if (!trailer)
            continue;
        // Also sets the trailer's own type from the table. 5304 is updated twice, so its two rows
        // must agree on the type or the later one wins.
        store.update(trailers, trailer, { { "type", d.type } }, context);
        store.create(drops,
            { { "trailerId", trailer }, { "locationId", d.location },
                { "truckId", truck ? nlohmann::json(truck) : nlohmann::json() },
                { "driverId", aisha ? nlohmann::json(aisha) : nlohmann::json() },
                { "orderId", order ? nlohmann::json(order) : nlohmann::json() }, { "dropDate", d.date },
                { "dropUser", d.user }, { "coordinator", "Grace Kim" } },
            context);
    }
}

void northwind(RecordStore &store, CompanyContext &companies)
{
    const std::string tenant = "northwind";
    // The context names the codec of these values: they live as long as it.
    const auto values = companies.of(tenant);
    const auto context = values.list();
    // The air filter's log: its transfer from the Main to the Shop Warehouse
    // (a transfer opens no order window).
    const ListScope log { &store.kinds().get("part-log"), tenant, {}, 0 };
    // The part is looked up by name, but the transfer below is simply the tenant's first one. The
    // log row therefore depends on that transfer holding an air filter.
    const std::int64_t part = firstId(store, "parts", tenant, "\"name\" = 'Air Filter'");
    const ListScope transfers { &store.kinds().get("transition-orders"), tenant, {}, 0 };
    const std::int64_t transfer = firstId(store, "transition-orders", tenant);
    if (part && transfer) {
        auto line = store.database().prepare("SELECT \"quantity\" FROM \""
            + store.kinds().get("transition-order-parts").table()
            + "\" WHERE tenant_id = ?1 AND \"transitionOrderId\" = ?2 AND \"partId\" = ?3");
        // Bound in the order of ?1, ?2 and ?3: tenant, transfer, part.
        line.bindAll(tenant, transfer, part);
        const auto order = store.read(transfers, transfer, context);
        // Needs the transfer's line for this part, which gives the quantity, and the transfer
        // itself, which gives the date. If the transfer does not hold the part, no log row is
        // written.
        if (line.step() && order)
            store.create(log,
                { { "partId", part }, { "date", order->value("date", nlohmann::json()) },
                    { "orderName", "Transfer " + std::to_string(transfer) + ": Main Warehouse to Shop Warehouse" },
                    { "quantity", line.integer(0) }, { "price", nullptr }, { "activity", "Transferred" },
                    { "orderId", transfer }, { "type", "None" } },
                context);
    }
    const std::int64_t aisha = firstId(store, "drivers", tenant, "\"firstName\" = 'Aisha'");
    if (aisha) {
        // Her lease deduction and her fuel reimbursement, kept under her.
        const ListScope charges { store.kinds().findOwned(store.kinds().get("drivers"), "recurring-charges"),
            tenant, "drivers", aisha };
        // May be 0 when there is no such account. The reimbursement is then still created, with a
        // null accountId.
        const std::int64_t fuel = firstId(store, "accounts", tenant, "\"name\" = 'Fuel'");
        // 150 a week taken on Mondays. The start date, 2026-01-05, is itself a Monday.
        store.create(charges,
            { { "active", true }, { "driverId", aisha }, { "date", "2026-01-02" }, { "dateFrom", "2026-01-05" },
                { "type", "Deduction" }, { "subtype", "None" }, { "rate", 150 },
                { "recurring", "Weekly" }, { "deductionDay", "Monday" },
                { "description", "Truck lease payment" } },
            context);
        // The counterpart to the deduction: 40 a week paid back on Fridays and booked on the fuel
        // account.
        store.create(charges,
            { { "active", true }, { "driverId", aisha }, { "date", "2026-01-30" }, { "dateFrom", "2026-02-02" },
                { "type", "Reimbursement" }, { "rate", 40 }, { "recurring", "Weekly" },
                { "deductionDay", "Friday" }, { "description", "Fuel reimbursement" },
                { "accountId", fuel ? nlohmann::json(fuel) : nlohmann::json() } },
            context);
        // Stays inside the check for the driver because the settlements and movements store her id
        // without a null fallback.
        settlements(store, context, tenant, aisha);
    }
    // Outside that check, since a drop can be written without a driver.
    trailerDrops(store, context, tenant);
}

} // namespace

bool DemoRecordTables::seed(RecordStore &store, CompanyContext &companies)
{
    Database &db = store.database();
    if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-record-tables'").step())
        return false;
    // The key goes in last and in the same transaction, so an exception on the way leaves neither
    // half the rows nor a key that would block the next attempt.
    store.transaction([&] {
        northwind(store, companies);
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-record-tables', '1')");
    });
    return true;
}

} // namespace localserver
