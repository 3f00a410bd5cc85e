/*
 * Gives two demo companies their ledger accounts and the charge and wire codes that book to them.
 * Accounts are added first, because each code, and the company's own money codes setting, stores
 * an account id. For Northwind the drivers' recurring charges without an account, and the charges
 * already booked from them, are then pointed at the new deductions account, so those charges have
 * to be written before this runs. Companies, users and charges are found in the store, and a row
 * in meta, written in the same transaction, makes it a one-time step.
 */
#include "demo/DemoCodes.h"

#include "database/Database.h"
#include "demo/DemoTenant.h"
#include "records/KindRegistry.h"

namespace localserver {
namespace {

// The drivers' recurring charges that name no expense account, and the
// charges they booked, are booked to `account`, the deductions account of
// the driver's company.
void bookRecurringCharges(DemoTenant &t, std::int64_t account)
{
    const KindRegistry &kinds = t.store().kinds();
    const RecordKind *recurring = kinds.findOwned(kinds.get("drivers"), "recurring-charges");
    // Without the kind or an account id there is nothing to book to, and the charges stay as they
    // are.
    if (!recurring || !account)
        return;
    Database &db = t.store().database();
    // COALESCE makes a null account and an account of 0 both count as none, so a charge that
    // already names an account keeps it. The owner test leaves out recurring charges that belong
    // to trucks or trailers.
    auto statement = db.prepare("UPDATE \"" + recurring->table() + "\" SET \"accountId\" = ?1 WHERE tenant_id = ?2 AND \""
        + std::string(KindRegistry::ownerKindField) + "\" = 'drivers' AND COALESCE(\"accountId\", 0) = 0");
    statement.bindAll(account, t.tenant());
    statement.step();
    // What they booked before they had an account books to it too.
    if (const RecordKind *charges = kinds.findOwned(kinds.get("drivers"), "charges")) {
        // Each booked charge copies the account of its own recurring charge, so this must run
        // after the update above. If recurring charge 7 has just received account 12, a charge
        // with recurringChargeId 7 and no account gets 12 too, while one whose recurring charge
        // had another account from the start gets that one. Charges entered by hand have no
        // recurringChargeId and are not touched.
        auto booked = db.prepare("UPDATE \"" + charges->table()
            + "\" SET \"accountId\" = (SELECT r.\"accountId\" FROM \"" + recurring->table()
            + "\" r WHERE r.tenant_id = ?1 AND r.id = \"" + charges->table()
            + "\".\"recurringChargeId\") WHERE tenant_id = ?1 AND \"recurringChargeId\" IS NOT NULL AND "
              "COALESCE(\"accountId\", 0) = 0");
        booked.bindAll(t.tenant());
        booked.step();
    }
}

// The first `count` system users of the tenant as [{id}].
nlohmann::json systemUsers(DemoTenant &t, int count)
{
    Database &db = t.store().database();
    // Ordering by id makes the choice repeatable: a count of 2 gives the two system users with the
    // lowest ids, or fewer if the company has fewer.
    auto statement = db.prepare("SELECT id FROM \"" + t.store().kinds().get("users").table()
        + "\" WHERE tenant_id = ?1 AND \"systemUser\" = 1 ORDER BY id LIMIT ?2");
    statement.bindAll(t.tenant(), count);
    // Starts as an array, so a company without system users yields an empty list and not null.
    nlohmann::json users = nlohmann::json::array();
    while (statement.step())
        users.push_back({ { "id", statement.integer(0) } });
    return users;
}

void demoCodesNorthwind(DemoTenant &t)
{
    const std::int64_t freightLines = t.find("companies", "name", "Northwind Freight Lines");
    const std::int64_t brokerage = t.find("companies", "name", "Northwind Brokerage");
    const std::int64_t dedicated = t.find("companies", "name", "NW Dedicated");
    // The ids of these accounts are kept because the codes below store them; accounts that no code
    // uses are added without keeping the id.
    const std::int64_t deductions = t.add("accounts",
        { { "name", "Driver deductions" }, { "companyId", freightLines }, { "accountNumber", "2150" } });
    const std::int64_t lumpers = t.add("accounts",
        { { "name", "Lumper reimbursements" }, { "companyId", freightLines }, { "accountNumber", "6120" } });
    const std::int64_t moneyCodes = t.add("accounts",
        { { "name", "Money codes clearing" }, { "companyId", freightLines }, { "accountNumber", "1180" } });
    t.add("accounts",
        { { "name", "Brokerage settlements" }, { "companyId", brokerage }, { "accountNumber", "2160" } });
    // What the companies pay their drivers beside the trip (an order's extra pay).
    t.add("accounts",
        { { "name", "Dedicated driver pay" }, { "companyId", dedicated }, { "accountNumber", "5010" },
            { "accountClass", "Expense" }, { "accountType", "Expense" } });
    const std::int64_t extraPay = t.add("accounts",
        { { "name", "Driver extra pay" }, { "companyId", freightLines }, { "accountNumber", "5020" },
            { "accountClass", "Expense" }, { "accountType", "Expense" } });
    t.update("companies", freightLines, { { "moneyCodesAccountId", moneyCodes } });
    // Needs the deductions account from above. The codes added later play no part in it.
    bookRecurringCharges(t, deductions);
    // A code names the users who may use it: most are open to every user.
    const nlohmann::json everyone = systemUsers(t, 100);

    t.add("charges-codes",
        { { "name", "Fuel advance" }, { "description", "Cash advance for fuel on the road" },
            { "accountId", deductions }, { "type", "Deduction" }, { "users", everyone } });
    // The narrowest code here: it names two users instead of everyone, and it asks for an order
    // number and limits the move statuses.
    t.add("charges-codes",
        { { "name", "Lumper" }, { "description", "Lumper fee paid at the dock" }, { "accountId", lumpers },
            { "type", "Reimbursement" }, { "requireOrderNumber", true }, { "users", systemUsers(t, 2) },
            { "moveStatuses", nlohmann::json::array({ 1, 3 }) } });
    // An inactive code that still has its account and users, so the demo holds both states; the
    // other codes do not set the field.
    t.add("charges-codes",
        { { "name", "Old detention" }, { "accountId", extraPay }, { "type", "Earnings" },
            { "active", false }, { "users", everyone } });
    // An earning for anyone, and one issued only on an order that is
    // Assigned or In Progress: pay beside the trip, booked as such.
    t.add("charges-codes",
        { { "name", "Safety bonus" }, { "description", "Quarterly safety bonus" },
            { "accountId", extraPay }, { "type", "Earnings" }, { "users", everyone } });
    t.add("charges-codes",
        { { "name", "Layover pay" }, { "description", "Paid while the truck waits on an order" },
            { "accountId", extraPay }, { "type", "Earnings" }, { "requireOrderNumber", true },
            { "moveStatuses", nlohmann::json::array({ 1, 2 }) }, { "users", everyone } });
    // Wire codes book to the clearing account that the company names as its money codes account,
    // not to the deductions account.
    t.add("wire-codes",
        { { "name", "Comcheck" }, { "description", "Comchek express code" }, { "accountId", moneyCodes },
            { "moveStatuses", nlohmann::json::array({ 2 }) }, { "users", everyone } });
    t.add(
        "wire-codes", { { "name", "EFS Check" }, { "accountId", moneyCodes }, { "addToSettlement", false }, { "users", everyone } });
}

// One account does the work of several here: it is the company's money codes account and also
// takes both the fuel deductions and the wire code. Recurring charges are not rebooked for this
// company.
void demoCodesBlueCanyon(DemoTenant &t)
{
    const std::int64_t logistics = t.find("companies", "name", "Blue Canyon Logistics");
    const std::int64_t account
        = t.add("accounts", { { "name", "Canyon deductions" }, { "companyId", logistics } });
    t.update("companies", logistics, { { "moneyCodesAccountId", account } });
    t.add("accounts",
        { { "name", "Canyon driver pay" }, { "companyId", logistics }, { "accountNumber", "5010" },
            { "accountClass", "Expense" }, { "accountType", "Expense" } });
    const nlohmann::json everyone = systemUsers(t, 100);
    t.add("charges-codes", { { "name", "Canyon fuel" }, { "accountId", account }, { "type", "Deduction" }, { "users", everyone } });
    t.add("wire-codes", { { "name", "Canyon Comcheck" }, { "accountId", account }, { "users", everyone } });
}

} // namespace

// Returns true only when this call wrote the data; a store that already has the mark is left alone
// and gives false.
bool DemoCodes::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        // Ends the lambda, not seed, so an earlier run leads to an empty transaction.
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-codes'").step())
            return;
        DemoTenant north(store, companies, "northwind");
        demoCodesNorthwind(north);
        DemoTenant blue(store, companies, "bluecanyon");
        demoCodesBlueCanyon(blue);
        // Set after both companies are done, so a failure in either one leaves no mark and the
        // whole step can run again.
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-codes', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
