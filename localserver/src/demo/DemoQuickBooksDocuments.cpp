#include "demo/DemoQuickBooksDocuments.h"

#include "database/Database.h"
#include "demo/DemoQuickBooks.h"
#include "demo/DemoQuickBooksProviders.h"
#include "demo/DemoWorkOrders.h"
#include "demo/DemoWriter.h"
#include "quickbooks/QboStandIn.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"

namespace localserver {

namespace {

constexpr int demoQuickBooksDocumentsAccountItem = 5;

// The drivers' charges that name no account book on the account of their
// kind, as a charge made on the charge page does: an advance on the
// advances to be paid back, pay beside the trip (an order's extra pay) on
// the extra pay, a reimbursement on what the driver laid out, and what is
// held back (escrow, an owner's wash, a claim share, a uniform) on the
// deductions. Otherwise QuickBooks refuses the settlement that holds one.
void bookDriverCharges(DemoWriter &w, std::int64_t deductions, std::int64_t extraPay, std::int64_t advances,
    std::int64_t reimbursements)
{
    const KindRegistry &kinds = w.store().kinds();
    const RecordKind *charges = kinds.findOwned(kinds.get("drivers"), "charges");
    if (!charges || !deductions || !extraPay || !advances || !reimbursements)
        return;
    auto statement = w.store().database().prepare("UPDATE \"" + charges->table()
        + "\" SET \"accountId\" = CASE WHEN \"subtype\" = 'Advance' THEN ?2 WHEN \"subtype\" = 'Escrow' THEN "
          "?5 "
          "WHEN \"type\" = 'Earnings' THEN ?3 WHEN \"type\" = 'Reimbursement' THEN ?4 ELSE ?5 END "
          "WHERE tenant_id = ?1 AND \""
        + std::string(KindRegistry::ownerKindField) + "\" = 'drivers' AND COALESCE(\"accountId\", 0) = 0");
    statement.bindAll(w.tenant(), advances, extraPay, reimbursements, deductions);
    statement.step();
}

// The pay accounts of Freight Lines' settlements (drivers', staff's,
// carriers', the lease drivers' tolls and the accounts the settlements'
// charges book on), each linked to its account of the same name and kind in
// QuickBooks, so that every demo settlement exports as a bill: a charge
// books on an expense, a liability (what is held back from a driver) or an
// asset (an advance to be paid back), never on a bank account.
void settlementAccounts(DemoWriter &w, std::int64_t freightLines, std::int64_t provider)
{
    const auto account = [&](const char *name, const char *number) {
        return w.add("accounts",
            { { "name", name }, { "accountNumber", number }, { "accountClass", "Expense" },
                { "accountType", "Expense" }, { "companyId", freightLines } });
    };
    const std::int64_t pay = account("Driver pay", "5010");
    const std::int64_t fuel = account("Fuel cards", "6105");
    const std::int64_t tolls = account("Tolls", "6130");
    const std::int64_t leaseTolls = account("Lease tolls", "6131");
    const std::int64_t staffPay = account("Staff pay", "5020");
    const std::int64_t advances = w.add("accounts",
        { { "name", "Driver advances" }, { "accountNumber", "1240" }, { "accountClass", "Asset" },
            { "accountType", "OtherCurrentAsset" }, { "companyId", freightLines } });
    const struct
    {
        std::int64_t account;
        const char *qbListId;
    } links[] = { { pay, DemoQuickBooksDocuments::driverPayAccountId }, { fuel, "12" },
        { tolls, DemoQuickBooksDocuments::tollsAccountId },
        { leaseTolls, DemoQuickBooksDocuments::leaseTollsAccountId },
        { advances, DemoQuickBooksDocuments::driverAdvancesAccountId },
        { staffPay, DemoQuickBooksDocuments::staffPayAccountId },
        // The drivers' charges and the charges codes book to these.
        { w.find("accounts", "name", "Driver deductions"),
            DemoQuickBooksDocuments::driverDeductionsAccountId },
        { w.find("accounts", "name", "Lumper reimbursements"),
            DemoQuickBooksDocuments::lumperReimbursementsAccountId },
        { w.find("accounts", "name", "Driver extra pay"), DemoQuickBooksDocuments::driverExtraPayAccountId },
        // Extra pay of NW Dedicated's loads a Freight Lines driver drove
        // (Maria Lopez's detention on NW-1010) goes with her Freight Lines
        // settlement, to the same account in QuickBooks.
        { w.find("accounts", "name", "Dedicated driver pay"), DemoQuickBooksDocuments::driverExtraPayAccountId },
        // Red River's charges and the staff charges book to these.
        { w.find("accounts", "name", "Carrier settlements"),
            DemoQuickBooksDocuments::carrierSettlementsAccountId },
        { w.find("accounts", "name", "Staff"), DemoQuickBooksDocuments::staffAccountId },
        { w.find("accounts", "name", "Parking"), DemoQuickBooksDocuments::parkingAccountId },
        { w.find("accounts", "name", "Phone"), DemoQuickBooksDocuments::phoneAccountId } };
    for (const auto &link : links)
        if (link.account)
            w.add("quickbooks",
                { { "itemType", demoQuickBooksDocumentsAccountItem }, { "itemId", link.account },
                    { "companyId", freightLines }, { "qbListId", link.qbListId } });
    bookDriverCharges(w, w.find("accounts", "name", "Driver deductions"),
        w.find("accounts", "name", "Driver extra pay"), advances,
        w.find("accounts", "name", "Lumper reimbursements"));
    // The preferences page writes the staff paycheck account under the first
    // of its two names; the service keeps it under both.
    w.update("quickbooks-providers", provider,
        { { "paycheckAccountId", pay }, { "paycheckStaffAccountId", staffPay },
            { "paycheckAccountIdStaff", staffPay }, { "fuelCardsAccountId", fuel }, { "tollsAccountId", tolls },
            { "tollsLeaseAccountId", leaseTolls } });

    // Aisha Khan's settlements are paid to her owner company, Khan Trucking
    // LLC, which is not in QuickBooks yet: the export adds it on the way.
    // Maria's cash advance of her first settlement, to be paid back.
    const std::int64_t maria = w.find("drivers", "lastName", "Lopez");
    const std::int64_t first = maria ? w.find("settlements", "driverId", std::to_string(maria)) : 0;
    if (first)
        w.add(w.scope("charges", "drivers", maria),
            { { "driverId", maria }, { "type", "Deduction" }, { "subtype", "None" }, { "date", w.day(-26) },
                { "rate", 50 }, { "accountId", advances }, { "settlementID", first },
                { "settlementSkipped", "Paid" }, { "description", "Cash advance" } });
}

// The shop's accounts and tax code of Freight Lines' work orders, parts and
// services, as company settings, with the accounts linked in QuickBooks.
void shopSettings(DemoWriter &w, std::int64_t freightLines)
{
    const auto account
        = [&](const char *name, const char *number, const char *accountClass, const char *type) {
              return w.add("accounts",
                  { { "name", name }, { "accountNumber", number }, { "accountClass", accountClass },
                      { "accountType", type }, { "companyId", freightLines } });
          };
    const std::int64_t income = account("Shop income", "4200", "Revenue", "Income");
    const std::int64_t cost = account("Shop parts cost", "5210", "Expense", "CostOfGoodsSold");
    const std::int64_t inventory = account("Shop parts inventory", "1310", "Asset", "OtherCurrentAsset");
    const struct
    {
        std::int64_t account;
        const char *qbListId;
    } links[] = { { income, DemoQuickBooksDocuments::shopIncomeAccountId },
        { cost, DemoQuickBooksDocuments::partsCostAccountId },
        { inventory, DemoQuickBooksDocuments::partsInventoryAccountId } };
    for (const auto &link : links)
        if (link.account)
            w.add("quickbooks",
                { { "itemType", demoQuickBooksDocumentsAccountItem }, { "itemId", link.account },
                    { "companyId", freightLines }, { "qbListId", link.qbListId } });
    Database &db = w.store().database();
    auto read = db.prepare("SELECT settings FROM tenants WHERE id = ?1");
    read.bindAll(w.tenant());
    if (!read.step())
        return;
    nlohmann::json settings = nlohmann::json::parse(read.text(0), nullptr, false);
    if (!settings.is_object())
        settings = nlohmann::json::object();
    nlohmann::json &config = settings["config"];
    if (!config.is_array())
        config = nlohmann::json::array();
    const std::pair<const char *, std::string> values[]
        = { { "ShopTaxCode", "IL Sales Tax" }, { "ShopPartsIncomeAccount", std::to_string(income) },
              { "ShopPartsExpenseAccount", std::to_string(cost) },
              { "ShopPartsAssetAccount", std::to_string(inventory) },
              { "ShopServicesIncomeAccount", std::to_string(income) } };
    for (const auto &[name, value] : values)
        config.push_back({ { "name", name }, { "value", value }, { "companyId", freightLines } });
    db.prepare("UPDATE tenants SET settings = ?2 WHERE id = ?1").bindAll(w.tenant(), settings.dump()).run();
}

} // namespace

bool DemoQuickBooksDocuments::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-quickbooks-documents'").step())
            return;
        DemoWriter w(store, companies, "northwind");
        const std::int64_t provider
            = w.find("quickbooks-providers", "realmId", DemoQuickBooks::freightLinesRealm);
        const std::int64_t freightLines = w.find("companies", "name", "Northwind Freight Lines");
        if (!provider || !freightLines)
            return;
        w.update("quickbooks-providers", provider,
            { { "invoiceItemOwner", "Freight - Owner" }, { "generateInvoice", true } });
        settlementAccounts(w, freightLines, provider);
        shopSettings(w, freightLines);
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-quickbooks-documents', '1')");
        seeded = true;
    });
    return seeded;
}

void DemoQuickBooksDocuments::seedRealms(QboStandIn &qbo)
{
    qbo.seed(DemoQuickBooks::freightLinesRealm, false,
        { { "Item",
              nlohmann::json::array({ { { "Id", freightItemId }, { "Name", "Freight" }, { "Type", "Service" },
                                          { "IncomeAccountRef", { { "value", "11" } } } },
                  { { "Id", ownerFreightItemId }, { "Name", "Freight - Owner" }, { "Type", "Service" },
                      { "IncomeAccountRef", { { "value", "11" } } } },
                  // The shop's service, linked to it since the demo's start.
                  { { "Id", DemoQuickBooksProviders::oilChangeListId }, { "Name", "Oil change" },
                      { "Type", "Service" }, { "UnitPrice", 89 },
                      { "IncomeAccountRef", { { "value", shopIncomeAccountId } } } } }) },
            // WO-1002's invoice, as its export left it: Lone Star Steel's
            // tire rotation.
            { "Invoice",
                nlohmann::json::array({ { { "Id", DemoWorkOrders::exportedInvoiceId }, { "DocNumber", "WO-1002" },
                    { "CustomerRef", { { "value", "20" } } },
                    { "Line",
                        nlohmann::json::array({ { { "Amount", 45 }, { "DetailType", "DescriptionOnly" },
                            { "Description", "Tire rotation" } } }) },
                    { "TotalAmt", 45 }, { "Balance", 45 } } }) },
            { "TaxCode",
                nlohmann::json::array({ { { "Id", "2" }, { "Name", "TAX" }, { "Taxable", true } },
                    { { "Id", "3" }, { "Name", "NON" }, { "Taxable", false } },
                    { { "Id", "5" }, { "Name", "IL Sales Tax" }, { "Taxable", true } } }) },
            { "Account",
                nlohmann::json::array({ { { "Id", driverPayAccountId }, { "Name", "Driver pay" },
                                            { "AccountType", "Expense" } },
                    { { "Id", tollsAccountId }, { "Name", "Tolls" }, { "AccountType", "Expense" } },
                    { { "Id", staffPayAccountId }, { "Name", "Staff pay" }, { "AccountType", "Expense" } },
                    { { "Id", carrierSettlementsAccountId }, { "Name", "Carrier settlements" },
                        { "AccountType", "Expense" } },
                    { { "Id", staffAccountId }, { "Name", "Staff" }, { "AccountType", "Expense" } },
                    { { "Id", parkingAccountId }, { "Name", "Parking" }, { "AccountType", "Expense" } },
                    { { "Id", phoneAccountId }, { "Name", "Phone" }, { "AccountType", "Expense" } },
                    { { "Id", driverAdvancesAccountId }, { "Name", "Driver advances" },
                        { "AccountType", "Other Current Asset" } },
                    { { "Id", leaseTollsAccountId }, { "Name", "Lease tolls" },
                        { "AccountType", "Expense" } },
                    { { "Id", driverDeductionsAccountId }, { "Name", "Driver deductions" },
                        { "AccountType", "Other Current Liability" } },
                    { { "Id", lumperReimbursementsAccountId }, { "Name", "Lumper reimbursements" },
                        { "AccountType", "Expense" } },
                    { { "Id", driverExtraPayAccountId }, { "Name", "Driver extra pay" },
                        { "AccountType", "Expense" } },
                    { { "Id", shopIncomeAccountId }, { "Name", "Shop income" }, { "AccountType", "Income" } },
                    { { "Id", partsCostAccountId }, { "Name", "Parts cost" },
                        { "AccountType", "Cost of Goods Sold" } },
                    { { "Id", partsInventoryAccountId }, { "Name", "Parts inventory" },
                        { "AccountType", "Other Current Asset" } } }) } });
}

} // namespace localserver
