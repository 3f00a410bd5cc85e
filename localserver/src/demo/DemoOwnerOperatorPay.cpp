/*
 * Writes two weekly recurring charges and four settlements for one driver, looked up by first
 * name. The entry function finds the driver, stores the charges as records owned by that driver,
 * then hands the id to the settlement helper. The helper runs oldest to newest, because the last
 * settlement needs the id of the one before it. Linked records are found by name and must exist
 * beforehand, or their links stay null.
 */
#include "demo/DemoRecordHistory.h"

#include "records/KindRegistry.h"
#include "records/RecordStore.h"

// Aisha Khan's pay records: what she is charged each week and what she was paid.

namespace localserver::demohistory {
namespace {

// Aisha Khan's four settlements, the last one an owner settlement paired
// with her third, each paying two movements.
void demoOwnerOperatorPaySettlements(
    RecordStore &store, const ListContext &context, const std::string &tenant, std::int64_t aisha)
{
    const ListScope settlements { &store.kinds().get("settlements"), tenant, {}, 0 };
    const ListScope movements { &store.kinds().get("settlement-movements"), tenant, {}, 0 };
    const std::int64_t company = firstId(store, "companies", tenant, "\"name\" = 'Northwind Freight Lines'");
    // Her owner settlements are paid to her company.
    const std::int64_t vendor = firstId(store, "vendors", tenant, "\"name\" = 'Khan Trucking LLC'");
    // Stays 0 until the third pass stores its settlement; the fourth pass reads it, so the loop
    // order matters.
    std::int64_t paired = 0;
    const char *dates[] = { "2026-02-06", "2026-02-20", "2026-03-06", "2026-03-06" };
    for (int i = 0; i < 4; ++i) {
        const bool owner = i == 3;
        // A lookup that found nothing gives 0, which is stored as null rather than as a link to
        // record 0. The total grows by 125 a pass: 1800, 1925, 2050, 2175.
        nlohmann::json settlement = { { "driverId", std::to_string(aisha) }, { "name", "Aisha Khan" },
            { "type", owner ? "Owner" : "Driver" }, { "companyName", "Northwind Freight Lines" },
            { "date", dates[i] }, { "cutoffDate", dates[i] }, { "total", 1800 + 125 * i },
            { "invoicingCompanyId", company ? nlohmann::json(company) : nlohmann::json() },
            { "vendorId", owner && vendor ? nlohmann::json(std::to_string(vendor)) : nlohmann::json() },
            { "pairedSettlementId", owner ? nlohmann::json(paired) : nlohmann::json() },
            { "payValueOwner", owner ? 12.5 : 0 } };
        const std::int64_t id = store.create(settlements, settlement, context);
        // The third settlement shares its date, 2026-03-06, with the owner settlement that
        // follows.
        if (i == 2)
            paired = id;
        // The third was stored before this id existed, so its side of the link can only be filled
        // in now, by an update.
        if (owner) {
            // The pair names each other.
            store.update(settlements, paired, { { "pairedSettlementId", id } }, context);
            continue; // an owner settlement pays its pair's movements
        }
        // Reached by the three driver settlements only, giving six movements. For i = 2 and leg =
        // 1 the order is 121, the load LD-121, the rate 2500, the pay 950, and the second driver
        // flag is true.
        for (int leg = 0; leg < 2; ++leg) {
            store.create(movements,
                { { "settlementId", id }, { "driverId", aisha }, { "orderId", 100 + 10 * i + leg },
                    { "loadNumber", "LD-" + std::to_string(100 + 10 * i + leg) }, { "status", "Loaded" },
                    { "invoicingCompany", "Northwind Freight Lines" }, { "truck", "T-101" },
                    { "type", "General" }, { "location", "Chicago, IL" }, { "locationEnd", "Columbus, OH" },
                    { "startDate", dates[i] }, { "endDate", dates[i] }, { "rate", 2400 + 100 * leg },
                    { "distance", 355.5 + leg }, { "payUnit", 900 + 50 * leg },
                    { "payMethodName", "Total Miles" }, { "paycheck", 900 + 50 * leg },
                    { "secondDriver", leg == 1 } },
                context);
        }
    }
}

} // namespace

// Does nothing when the tenant has no such driver. It does not look for charges or settlements
// already written, so each call creates them again.
void writeOwnerOperatorPay(RecordStore &store, const ListContext &context, const std::string &tenant)
{
    const std::int64_t aisha = firstId(store, "drivers", tenant, "\"firstName\" = 'Aisha'");
    if (aisha) {
        // Her lease deduction and her fuel reimbursement, kept under her.
        const ListScope charges { store.kinds().findOwned(store.kinds().get("drivers"), "recurring-charges"),
            tenant, "drivers", aisha };
        // May be 0 when the tenant has no such account; the reimbursement below is then still
        // written, with a null account.
        const std::int64_t fuel = firstId(store, "accounts", tenant, "\"name\" = 'Fuel'");
        store.create(charges,
            { { "active", true }, { "driverId", aisha }, { "date", "2026-01-02" }, { "dateFrom", "2026-01-05" },
                { "type", "Deduction" }, { "subtype", "None" }, { "rate", 150 },
                { "recurring", "Weekly" }, { "deductionDay", "Monday" },
                { "description", "Truck lease payment" } },
            context);
        store.create(charges,
            { { "active", true }, { "driverId", aisha }, { "date", "2026-01-30" }, { "dateFrom", "2026-02-02" },
                { "type", "Reimbursement" }, { "rate", 40 }, { "recurring", "Weekly" },
                { "deductionDay", "Friday" }, { "description", "Fuel reimbursement" },
                { "accountId", fuel ? nlohmann::json(fuel) : nlohmann::json() } },
            context);
        demoOwnerOperatorPaySettlements(store, context, tenant, aisha);
    }
}

} // namespace localserver::demohistory
