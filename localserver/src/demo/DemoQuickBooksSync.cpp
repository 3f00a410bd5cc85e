#include "demo/DemoQuickBooksSync.h"

#include "database/Database.h"
#include "demo/DemoQuickBooks.h"
#include "demo/DemoQuickBooksDocuments.h"
#include "demo/DemoTenant.h"
#include "quickbooks/QboStandIn.h"

namespace localserver {
namespace {

// The itemType of a link from an order to its invoice. The itemId of such a row is the order's id.
constexpr int invoiceItem = 4;
// The itemType of a link from one of the service's accounts to a QuickBooks account.
constexpr int demoQuickBooksSyncAccountItem = 5;
// Stored as the qbListId of the "Money codes clearing" link, so it is an Id on the QuickBooks side
// and not an account id of the service.
constexpr const char *moneyCodesAccountId = "13";

// The QuickBooks types of the accounts the charges codes book on.
void demoQuickBooksSyncAccountTypes(DemoTenant &t)
{
    // The types here are written without spaces, as the service's records hold them. The
    // QuickBooks records in seedRealms use the spaced form: "OtherCurrentLiability" here, "Other
    // Current Liability" there.
    const struct
    {
        const char *name;
        const char *accountClass;
        const char *type;
    } accounts[] = { { "Driver deductions", "Liability", "OtherCurrentLiability" },
        { "Lumper reimbursements", "Expense", "Expense" },
        { "Money codes clearing", "Asset", "OtherCurrentAsset" },
        { "Brokerage settlements", "Liability", "OtherCurrentLiability" },
        { "Dedicated driver pay", "Expense", "Expense" } };
    // Accounts are matched by exact name. One that is not found is skipped and the others still
    // get their class and type.
    for (const auto &account : accounts)
        if (const std::int64_t id = t.find("accounts", "name", account.name))
            t.update("accounts", id,
                { { "accountClass", account.accountClass }, { "accountType", account.type } });
}

void demoQuickBooksSyncNorthwind(DemoTenant &t)
{
    demoQuickBooksSyncAccountTypes(t);
    // Both links below carry this company's id, which ties them to Freight Lines' connection and
    // not to that of another Northwind company.
    const std::int64_t freightLines = t.find("companies", "name", "Northwind Freight Lines");
    if (const std::int64_t moneyCodes = t.find("accounts", "name", "Money codes clearing"))
        t.add("quickbooks",
            { { "itemType", demoQuickBooksSyncAccountItem }, { "itemId", moneyCodes },
                { "companyId", freightLines }, { "qbListId", moneyCodesAccountId } });
    // Points the order at the invoice that seedRealms holds with a Balance of 0. Both places take
    // the Id from paidInvoiceId, so the link cannot drift away from the invoice.
    if (const std::int64_t order = t.find("orders", "orderNumber", "NW-1005"))
        t.add("quickbooks",
            { { "itemType", invoiceItem }, { "itemId", order }, { "companyId", freightLines },
                { "qbListId", DemoQuickBooksSync::paidInvoiceId } });
    // The phone the service had before the customer gave QuickBooks a new one.
    if (const std::int64_t loneStar = t.find("customers", "name", "Lone Star Steel"))
        t.update("customers", loneStar, { { "phoneNumber", "+17135550140" } });
}

void demoQuickBooksSyncBlueCanyon(DemoTenant &t)
{
    // Blue Canyon gets no links here, just the type of this one account.
    if (const std::int64_t id = t.find("accounts", "name", "Canyon deductions"))
        t.update(
            "accounts", id, { { "accountClass", "Liability" }, { "accountType", "OtherCurrentLiability" } });
}

// Builds an account in the field names of the QuickBooks Online API. Fields that few accounts
// need, such as Active or ParentRef, are set by the caller on the returned object.
nlohmann::json account(const char *id, const char *name, const char *type, const char *number = "")
{
    nlohmann::json record { { "Id", id }, { "Name", name }, { "AccountType", type } };
    // Without a number the AcctNum key is left out instead of being stored empty. The first
    // character is read, so number must not be null.
    if (*number)
        record["AcctNum"] = number;
    return record;
}

} // namespace

bool DemoQuickBooksSync::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        // Ends the lambda and not seed itself, so seeded stays false and the caller learns that
        // nothing was written.
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-quickbooks-sync'").step())
            return;
        DemoTenant north(store, companies, "northwind");
        demoQuickBooksSyncNorthwind(north);
        DemoTenant blue(store, companies, "bluecanyon");
        demoQuickBooksSyncBlueCanyon(blue);
        // Shares the transaction with the records above. If one of them throws, the key is not
        // kept either and the next start can seed again.
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-quickbooks-sync', '1')");
        seeded = true;
    });
    return seeded;
}

// Takes no store and looks at no meta key, so it runs independently of whether seed wrote
// something.
void DemoQuickBooksSync::seedRealms(QboStandIn &qbo)
{
    // A sub-account refers to its parent by QuickBooks Id, here 11, and carries the SubAccount
    // flag as well. Changing the parent's Id means changing this reference.
    nlohmann::json detention = account("50", "Detention income", "Income", "4015");
    detention["SubAccount"] = true;
    detention["ParentRef"] = { { "value", "11" } };
    // Active is set just here. The other accounts leave it out, so a reader has to take a missing
    // Active as in use.
    nlohmann::json inactive = account("51", "Old trailer leases", "Expense");
    inactive["Active"] = false;
    // The keys are QuickBooks entity names, each with its list of records. json::array keeps a
    // list an array even with a single entry, as for Invoice, where bare braces could be read
    // otherwise. Records differ in what they carry: Badger State Dairy has a city and state but no
    // street, phone or terms, and the two vendors write their tax numbers with and without a dash.
    // The invoice has one line of 1200 on the freight item, so that item's Id must exist in the
    // realm.
    qbo.seed(DemoQuickBooks::freightLinesRealm, false,
        { { "Account",
              nlohmann::json::array({ account("12", "Fuel cards", "Expense", "6105"),
                  account("40", "Equipment loans", "Long Term Liability", "2700"),
                  account("41", "Accrued payroll", "Other Current Liability", "2100"),
                  account("42", "Trucks and trailers", "Fixed Asset", "1500"),
                  account("43", "Deposits", "Other Asset", "1800"),
                  account("44", "Accounts Receivable (A/R)", "Accounts Receivable", "1100"),
                  account("45", "Accounts Payable (A/P)", "Accounts Payable", "2000"),
                  account("46", "Owner's equity", "Equity", "3000"),
                  account("47", "Fleet card", "Credit Card", "2050"),
                  account("48", "Interest earned", "Other Income", "7010"),
                  account("49", "Late payment penalties", "Other Expense", "8010"), detention, inactive }) },
            { "Customer",
                nlohmann::json::array({ { { "Id", "20" }, { "DisplayName", "Lone Star Steel" },
                                            { "CompanyName", "Lone Star Steel" },
                                            { "PrimaryPhone", { { "FreeFormNumber", loneStarPhone } } },
                                            { "SalesTermRef", { { "value", "4" }, { "name", "Net 60" } } } },
                    { { "Id", "27" }, { "DisplayName", "Heartland Foods" },
                        { "CompanyName", "Heartland Foods Inc" },
                        { "PrimaryPhone", { { "FreeFormNumber", "(402) 555-0123" } } },
                        { "PrimaryEmailAddr", { { "Address", "ap@heartlandfoods.example.com" } } },
                        { "BillAddr",
                            { { "Line1", "77 Market St" }, { "City", "Omaha" },
                                { "CountrySubDivisionCode", "NE" }, { "PostalCode", "68102" },
                                { "Country", "USA" } } },
                        { "SalesTermRef", { { "value", "3" }, { "name", "Net 30" } } } },
                    { { "Id", "28" }, { "DisplayName", "Badger State Dairy" },
                        { "BillAddr",
                            { { "City", "Eau Claire" }, { "CountrySubDivisionCode", "WI" } } } } }) },
            { "Vendor",
                nlohmann::json::array(
                    { { { "Id", "25" }, { "DisplayName", "Midwest Tire Supply" },
                          { "CompanyName", "Midwest Tire Supply LLC" }, { "TaxIdentifier", "36-4471825" },
                          { "PrimaryPhone", { { "FreeFormNumber", "(312) 555-0177" } } },
                          { "AcctNum", "NW-2210" }, { "Vendor1099", true },
                          { "BillAddr",
                              { { "Line1", "1200 W Lake St" }, { "City", "Chicago" },
                                  { "CountrySubDivisionCode", "IL" }, { "PostalCode", "60607" } } } },
                        { { "Id", "26" }, { "DisplayName", "Great Plains Fuel" },
                            { "TaxIdentifier", "364471826" },
                            { "PrimaryEmailAddr",
                                { { "Address", "billing@greatplainsfuel.example.com" } } } } }) },
            { "Invoice",
                nlohmann::json::array({ { { "Id", paidInvoiceId }, { "DocNumber", "NW-1005" },
                    { "CustomerRef", { { "value", "21" } } },
                    { "Line",
                        nlohmann::json::array({ { { "Amount", 1200 }, { "DetailType", "SalesItemLineDetail" },
                            { "SalesItemLineDetail",
                                { { "ItemRef",
                                    { { "value", DemoQuickBooksDocuments::freightItemId } } } } } } }) },
                    { "TotalAmt", 1200 }, { "Balance", 0 } } }) } });
}

} // namespace localserver
