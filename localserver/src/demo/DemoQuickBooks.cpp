/*
 * Writes the demo tenants' QuickBooks provider and link records to the database, and separately
 * fills the in-memory QuickBooks companies that those records point at. The two halves meet only
 * through shared constants: the realm ids tie a provider record to its company, and the Ids below
 * tie a link to an object inside it. The record half looks companies, accounts and linked parties
 * up by name, so they have to exist before it runs. It is guarded by a marker row, while the
 * in-memory half has no guard and does not touch the database.
 */
#include "demo/DemoQuickBooks.h"

#include "database/Database.h"
#include "demo/DemoTenant.h"
#include "quickbooks/QboStandIn.h"

namespace localserver {
namespace {

// The QuickBooks Ids of the linked demo records in Freight Lines' company.
constexpr const char *loneStarId = "20";
// Used for the customer object in seedRealms but in no link, which leaves the demo one QuickBooks
// customer without a local counterpart.
constexpr const char *prairieId = "21";
constexpr const char *kimPayrollId = "22";
constexpr const char *redRiverId = "23";
constexpr const char *mariaId = "24";

// Item types of the links.
constexpr int demoQuickBooksCustomerItem = 2;
constexpr int driverItem = 3;
// Carriers and vendors have different item types here, yet both link to objects in the QuickBooks
// "Vendor" list.
constexpr int demoQuickBooksCarrierItem = 7;
constexpr int demoQuickBooksVendorItem = 13;

// Shared by all three realms, so a term has the same Id in each. Lone Star Steel's SalesTermRef of
// "3" resolves to Net 30 through this list; renumbering the terms would change that customer's
// term.
nlohmann::json terms()
{
    return nlohmann::json::array({ { { "Id", "1" }, { "Name", "Due on receipt" }, { "DueDays", 0 } },
        { { "Id", "2" }, { "Name", "Net 15" }, { "DueDays", 15 } },
        { { "Id", "3" }, { "Name", "Net 30" }, { "DueDays", 30 } },
        { { "Id", "4" }, { "Name", "Net 60" }, { "DueDays", 60 } } });
}

void demoQuickBooksNorthwind(DemoTenant &t)
{
    const std::int64_t freightLines = t.find("companies", "name", "Northwind Freight Lines");
    const std::int64_t brokerage = t.find("companies", "name", "Northwind Brokerage");
    const std::int64_t dedicated = t.find("companies", "name", "NW Dedicated");
    const std::int64_t moneyCodes = t.find("accounts", "name", "Money codes clearing");
    // DemoQuickBooksDocuments::seed finds this record again by its realmId and writes nothing if
    // it is missing, so this seeding has to come first. The bank account and invoice item are
    // given by name, the money codes account by its local record id.
    t.add("quickbooks-providers",
        { { "companyId", freightLines }, { "type", "Online" }, { "rewriteExisting", true },
            { "bankAccount", "Operating checking" },
            { "invoiceMemo", "Thank you for shipping with Northwind" }, { "invoiceItem", "Freight" },
            { "moneyCodesAccountId", moneyCodes }, { "realmId", DemoQuickBooks::freightLinesRealm },
            { "loggedIn", true } });
    // Holds a realm id even though it is not logged in; seedRealms fills that company with terms
    // all the same.
    t.add("quickbooks-providers",
        { { "companyId", brokerage }, { "type", "Online" }, { "realmId", DemoQuickBooks::brokerageRealm },
            { "loggedIn", false } });
    // A Desktop connection carries no realm id, and seedRealms has no company for it.
    t.add("quickbooks-providers", { { "companyId", dedicated }, { "type", "Desktop" } });
    // Each row pairs a local record with its QuickBooks Id. The driver found by last name Lopez,
    // for example, gives item type 3 and qbListId "24", the Id of the Employee object in
    // seedRealms.
    const struct
    {
        int itemType;
        std::int64_t itemId;
        const char *qbListId;
    } links[] = { { demoQuickBooksCustomerItem, t.find("customers", "name", "Lone Star Steel"), loneStarId },
        { demoQuickBooksVendorItem, t.find("vendors", "name", "Kim Payroll Services"), kimPayrollId },
        { demoQuickBooksCarrierItem, t.find("carriers", "name", "Red River Carriers"), redRiverId },
        { driverItem, t.find("drivers", "lastName", "Lopez"), mariaId } };
    // A row whose lookup gave 0 is left out and the others are still written. All links carry
    // Freight Lines' company id because their Ids exist only in that realm.
    for (const auto &link : links)
        if (link.itemId)
            t.add("quickbooks",
                { { "itemType", link.itemType }, { "itemId", link.itemId }, { "companyId", freightLines },
                    { "qbListId", link.qbListId } });
}

// The sandbox flag here has to agree with the true passed for the same realm in seedRealms.
void demoQuickBooksBlueCanyon(DemoTenant &t)
{
    const std::int64_t logistics = t.find("companies", "name", "Blue Canyon Logistics");
    t.add("quickbooks-providers",
        { { "companyId", logistics }, { "type", "Online" }, { "sandbox", true },
            { "moneyCodesAccountId", t.find("accounts", "name", "Canyon deductions") },
            { "realmId", DemoQuickBooks::blueCanyonRealm }, { "loggedIn", true } });
}

} // namespace

bool DemoQuickBooks::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        // This return leaves only the lambda, so seeded stays false and the caller learns that
        // nothing was written.
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-quickbooks-online'").step())
            return;
        DemoTenant north(store, companies, "northwind");
        demoQuickBooksNorthwind(north);
        DemoTenant blue(store, companies, "bluecanyon");
        demoQuickBooksBlueCanyon(blue);
        // Written in the same transaction as the records, so the marker cannot be committed
        // without them.
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-quickbooks-online', '1')");
        seeded = true;
    });
    return seeded;
}

void DemoQuickBooks::seedRealms(QboStandIn &qbo)
{
    // DemoQuickBooksDocuments repeats some of these Ids as literals: "11" as its items' income
    // account, "12" for the fuel cards link and "20" as its invoice's customer. Change them in
    // both places.
    qbo.seed(freightLinesRealm, false,
        { { "Term", terms() },
            { "Account",
                nlohmann::json::array(
                    { { { "Id", "10" }, { "Name", "Operating checking" }, { "AccountType", "Bank" } },
                        { { "Id", "11" }, { "Name", "Freight income" }, { "AccountType", "Income" } },
                        { { "Id", "12" }, { "Name", "Fuel" }, { "AccountType", "Expense" } },
                        { { "Id", "13" }, { "Name", "Money codes clearing" },
                            { "AccountType", "Other Current Asset" } } }) },
            { "Customer",
                nlohmann::json::array(
                    { { { "Id", loneStarId }, { "DisplayName", "Lone Star Steel" },
                          { "CompanyName", "Lone Star Steel" }, { "SalesTermRef", { { "value", "3" } } } },
                        { { "Id", prairieId }, { "DisplayName", "Prairie Grain Co-op" },
                            { "CompanyName", "Prairie Grain Co-op" } } }) },
            // The linked vendors as QuickBooks holds them: what the vendor
            // and carrier pages hold, the tax id with its digits hidden.
            { "Vendor",
                nlohmann::json::array(
                    { { { "Id", kimPayrollId }, { "DisplayName", "Kim Payroll Services" },
                          { "CompanyName", "Kim Payroll" }, { "GivenName", "Grace" }, { "FamilyName", "Kim" },
                          { "TaxIdentifier", "XXX-XX-6789" }, { "Vendor1099", true },
                          { "AcctNum", "4401928371" },
                          { "PrimaryPhone", { { "FreeFormNumber", "(312) 555-0191" } } },
                          { "PrimaryEmailAddr", { { "Address", "payroll@kimpayroll.example.com" } } },
                          { "BillAddr",
                              { { "Line1", "818 S Wabash Ave" }, { "City", "Chicago" },
                                  { "CountrySubDivisionCode", "IL" }, { "PostalCode", "60605" },
                                  { "Country", "USA" } } } },
                        { { "Id", redRiverId }, { "DisplayName", "Red River Carriers" },
                            { "CompanyName", "Red River Carriers" }, { "TaxIdentifier", "XX-XXX4567" },
                            { "Vendor1099", true },
                            { "PrimaryPhone", { { "FreeFormNumber", "(318) 555-0140" } } },
                            { "PrimaryEmailAddr", { { "Address", "billing@redriver.example.com" } } },
                            { "BillAddr",
                                { { "Line1", "2200 Riverside Dr" }, { "City", "Shreveport" },
                                    { "CountrySubDivisionCode", "LA" }, { "PostalCode", "71101" },
                                    { "Country", "USA" } } } } }) },
            { "Employee",
                nlohmann::json::array(
                    { { { "Id", mariaId }, { "GivenName", "Maria" }, { "FamilyName", "Lopez" } } }) } });
    qbo.seed(brokerageRealm, false, { { "Term", terms() } });
    qbo.seed(blueCanyonRealm, true, { { "Term", terms() } });
}

} // namespace localserver
