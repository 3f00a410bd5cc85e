/*
 * Adds the charges of one driver at each demo company for the driver charges report, once, in a
 * transaction with its own marker in the meta table. DemoRevenueReports::seed holds the charges as
 * small tables and gives each to driverCharges with the DemoWriter of its company. There the names
 * of driver, company, code and account are turned into ids, so those records have to exist
 * beforehand.
 */
#include "demo/DemoRevenueReports.h"

#include "database/Database.h"
#include "demo/DemoWriter.h"
#include "records/RecordStore.h"

namespace localserver {
namespace {

struct Charge
{
    const char *type;
    const char *subtype; // "None" for a charge without one
    // Null here or in account means the charge has none.
    const char *code;
    const char *account;
    // Days from the company's today, negative for the past.
    int day;
    double rate;
    const char *description;
};

// Without the driver nothing is written. A company, code or account that is not found leaves a
// null id, but the charge is still added and keeps the company and account names as text.
void driverCharges(DemoWriter &w, const char *lastName, const char *company, const Charge *charges, int count)
{
    const std::int64_t driver = w.find("drivers", "lastName", lastName);
    const std::int64_t companyId = w.find("companies", "name", company);
    if (!driver)
        return;
    for (int i = 0; i < count; ++i) {
        const Charge &c = charges[i];
        const std::int64_t code = c.code ? w.find("charges-codes", "name", c.code) : 0;
        const std::int64_t account = c.account ? w.find("accounts", "name", c.account) : 0;
        w.add(w.scope("charges", "drivers", driver),
            { { "driverId", driver }, { "type", c.type }, { "subtype", c.subtype }, { "date", w.day(c.day) },
                { "rate", c.rate }, { "description", c.description },
                { "chargesCodeId", code ? nlohmann::json(code) : nlohmann::json() },
                { "accountId", account ? nlohmann::json(account) : nlohmann::json() },
                { "expenseAccountName", c.account ? c.account : "" },
                { "companyId", companyId ? nlohmann::json(companyId) : nlohmann::json() },
                { "invoicingCompanyName", company } });
    }
}

} // namespace

bool DemoRevenueReports::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-revenue-reports'").step())
            return;
        DemoWriter north(store, companies, "northwind");
        // The rates are positive, and the type tells which way the money goes: the escrow of 250
        // less the refund of 100 leaves 150 held, and the advance of 300 is fully repaid.
        const Charge samuel[] = {
            { "Deduction", "Escrow", nullptr, "Driver deductions", -9, 250, "Escrow deposit" },
            { "Reimbursement", "Escrow", nullptr, "Driver deductions", -4, 100, "Escrow refund" },
            { "Earnings", "Advance", "Fuel advance", "Driver deductions", -8, 300,
                "Fuel advance on the road" },
            { "Deduction", "Advance", "Fuel advance", "Driver deductions", -1, 300, "Fuel advance repaid" },
            { "Reimbursement", "None", "Lumper", "Lumper reimbursements", -6, 85, "Lumper at Peoria" },
            { "Earnings", "None", "Safety bonus", "Driver extra pay", -3, 150, "Quarterly safety bonus" },
        };
        driverCharges(north, "Reed", "Northwind Freight Lines", samuel, int(std::size(samuel)));
        DemoWriter blue(store, companies, "bluecanyon");
        const Charge rosa[] = {
            { "Deduction", "None", "Canyon fuel", "Canyon deductions", -5, 60, "Fuel on the Canyon card" },
        };
        driverCharges(blue, "Vega", "Blue Canyon Logistics", rosa, int(std::size(rosa)));
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-revenue-reports', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
