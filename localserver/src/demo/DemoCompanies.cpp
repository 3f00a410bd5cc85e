/*
 * Gives the demo's invoicing companies their profile, tax and bank fields, addressing each by its
 * name through a DemoTenant. Northwind goes first and also gets a W-9 per company through the file
 * store; Blue Canyon gets fields alone. A meta key is checked at the start and written at the very
 * end, so a finished run is not repeated, and the result tells the caller whether this call wrote
 * the data.
 */
#include "demo/DemoCompanies.h"

#include "database/Database.h"
#include "demo/DemoAssets.h"
#include "demo/DemoTenant.h"
#include "files/FileStore.h"

namespace localserver {
namespace {

// One row of the tables below: the name selects the company record, the fields are what it is
// completed with. The name is a bare pointer, so it must outlive the row, as the string literals
// here do.
struct Company
{
    const char *name;
    nlohmann::json fields;
};

// A null `files` means the company gets its fields and no document.
void complete(DemoTenant &tenant, FileStore *files, const Company &company)
{
    const std::int64_t id = tenant.complete("companies", company.name, company.fields);
    if (!files)
        return;
    // A W-9 for each company that has none filed yet.
    const std::int64_t w9 = tenant.find("company-document-types", "name", "W-9");
    // The scope ties both the check and the new file to this company, so a W-9 filed for one
    // company does not count for the next. A zero `w9` (no such document type) skips the filing.
    const ListScope filed = tenant.scope("files", "companies", id);
    if (w9 && !tenant.find(filed, "documentTypeId", w9))
        files->add(filed, { "w9.pdf", "application/pdf", DemoAssets::documentPdf() },
            { { "documentTypeId", w9 }, { "issued", "2026-01-15" } }, 0, tenant.context());
}

void demoCompaniesNorthwind(DemoTenant &t, FileStore &files)
{
    // Northwind's three companies share this bank, and the loop below merges it into each. Their
    // account numbers differ and stay in the rows.
    const nlohmann::json bank = { { "bankName", "Lakeshore Community Bank" }, { "bankNumber", "071000013" },
        { "routing", "071000013" } };
    // Not const, because the loop adds to the fields. The originator identifier is a 1 followed by
    // the tax id's digits: 36-4102958 gives 1364102958. Change the two together.
    Company list[] = {
        { "Northwind Freight Lines",
            { { "companyName", "Northwind Freight Lines Inc." }, { "businessType", "CCorp" },
                { "taxId", "36-4102958" }, { "originatorIdentifier", "1364102958" },
                { "accountNumber", "7730019245" }, { "mcNumber", "100101" }, { "usdot", "2100101" },
                { "usdotPin", "4N10WF7C" }, { "address", "1500 W Fulton St" }, { "city", "Chicago" },
                { "state", "IL" }, { "zip", "60607" }, { "country", "USA" },
                { "phoneNumber", "+13125550100" }, { "email", "accounting@northwind.example.com" },
                { "firstName", "Helen" }, { "lastName", "Marsh" }, { "macropointId", "NWFL-01" } } },
        { "Northwind Brokerage",
            { { "companyName", "Northwind Brokerage LLC" }, { "businessType", "LLC" },
                { "taxId", "36-4102977" }, { "originatorIdentifier", "1364102977" },
                { "accountNumber", "7730019388" }, { "mcNumber", "100102" },
                // Its Milwaukee office, which its bills of lading and invoice notice name.
                { "address", "88 Harbor Dr" }, { "city", "Milwaukee" }, { "state", "WI" }, { "zip", "53202" },
                { "country", "USA" }, { "phoneNumber", "+14145550102" },
                { "email", "brokerage@northwind.example.com" } } },
        { "NW Dedicated",
            { { "companyName", "NW Dedicated LLC" }, { "businessType", "LLC" }, { "taxId", "36-4103014" },
                { "originatorIdentifier", "1364103014" }, { "accountNumber", "7730020511" },
                { "mcNumber", "100103" }, { "address", "88 Industrial Dr" }, { "city", "Joliet" },
                { "state", "IL" }, { "zip", "60431" }, { "country", "USA" },
                { "phoneNumber", "+18155550103" } } },
    };
    for (Company &company : list) {
        // update() replaces keys that are already there, so a bank field put in a row above would
        // be lost to the shared one.
        company.fields.update(bank);
        complete(t, &files, company);
    }
}

void demoCompaniesBlueCanyon(DemoTenant &t)
{
    // These rows carry their own bank fields, so nothing is merged and the list can be const.
    const Company list[] = {
        { "Blue Canyon Logistics",
            { { "companyName", "Blue Canyon Logistics Inc." }, { "businessType", "SCorp" },
                { "taxId", "86-2203391" }, { "bankName", "Desert Sun Credit Union" },
                { "bankNumber", "122105278" }, { "originatorIdentifier", "1862203391" },
                { "accountNumber", "4100278833" }, { "routing", "122105278" },
                { "address", "1900 W Van Buren St" }, { "city", "Phoenix" }, { "state", "AZ" },
                { "zip", "85009" }, { "country", "USA" } } },
        { "Canyon Fleet Leasing",
            { { "businessType", "LLC" }, { "taxId", "86-2203402" }, { "bankName", "Desert Sun Credit Union" },
                { "bankNumber", "122105278" }, { "originatorIdentifier", "1862203402" },
                { "accountNumber", "4100279140" }, { "routing", "122105278" },
                { "address", "640 S Mill Ave" }, { "city", "Tempe" }, { "state", "AZ" }, { "zip", "85281" },
                { "country", "USA" } } },
    };
    for (const Company &company : list)
        complete(t, nullptr, company);
}

} // namespace

bool DemoCompanies::seed(RecordStore &store, CompanyContext &companies, FileStore &files)
{
    Database &db = store.database();
    if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-companies'").step())
        return false;
    // The files keep their bytes in the blob store: no transaction around them.
    DemoTenant north(store, companies, "northwind");
    demoCompaniesNorthwind(north, files);
    DemoTenant blue(store, companies, "bluecanyon");
    demoCompaniesBlueCanyon(blue);
    // Written only after both companies. If a step before it throws, the key stays absent and the
    // next call goes through everything again; the W-9 check in complete() then keeps a company
    // from getting a second one.
    db.exec("INSERT INTO meta (key, value) VALUES ('demo-companies', '1')");
    return true;
}

} // namespace localserver
