/*
 * Writes one tenant's preference values, once per database. Plain settings are appended to a list
 * in the tenant's own row, while ledger accounts are added as records through the tenant writer.
 * Both happen in one transaction that starts by looking for the marker in the meta table. The
 * companies have to be there first, because some settings and the accounts refer to them by id.
 */
#include "demo/DemoPreferences.h"

#include "database/Database.h"
#include "demo/DemoTenant.h"

#include <string>

namespace localserver {
namespace {

// A configuration value of the tenant's sign-in reply: company-wide, or
// with `companyId` one of an invoicing company.
void addSetting(Database &db, const std::string &tenantId, const std::string &name, const std::string &value,
    std::int64_t companyId = 0)
{
    auto guard = db.lock();
    // The path [#] appends to the end of the list, and json(?2) makes the bound text an object
    // instead of a quoted string. Nothing is replaced, so one name added twice leaves two entries;
    // the caller's marker keeps a second run from doubling them.
    db.prepare("UPDATE tenants SET settings = json_insert(settings, '$.config[#]', json(?2)) WHERE id = ?1")
        .bindAll(tenantId,
            nlohmann::json { { "name", name }, { "value", value },
                { "companyId", companyId ? nlohmann::json(companyId) : nlohmann::json(nullptr) } }
                .dump())
        .run();
}

} // namespace

bool DemoPreferences::seed(RecordStore &store, CompanyContext &companies)
{
    // Stays false when the marker is found, as the return below leaves only the lambda.
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-preferences'").step())
            return;
        DemoTenant north(store, companies, "northwind");
        const std::int64_t lines = north.find("companies", "name", "Northwind Freight Lines");
        const std::int64_t brokerage = north.find("companies", "name", "Northwind Brokerage");
        const std::string tenant = north.tenant();
        // No company is passed for these, so each entry is stored with a null companyId.
        for (const auto &[name, value] : std::initializer_list<std::pair<const char *, const char *>> {
                 { "RCCompanyName", "Northwind Freight Lines" },
                 { "RCCompanyAddress", "1500 W Fulton St" },
                 { "RCCity", "Chicago" },
                 { "RCState", "IL" },
                 { "RCZip", "60607" },
                 { "RCPhoneNumber", "+13125550100" },
                 { "RCEmail", "dispatch@northwind.example.com" },
                 { "RCInstructions",
                     "Call dispatch at +13125550100 on arrival and before leaving each stop." },
                 { "RCAgreement", "Carrier agrees to haul the load under the terms of this confirmation." },
             })
            addSetting(db, tenant, name, value);
        // The company's order message, which Preferences -> Message
        // Templates shows as its default and an order of a group without
        // one of its own is sent.
        if (const std::int64_t order = north.find("message-templates", "name", "order"))
            addSetting(db, tenant, "TemplateOrderPickup",
                DemoWriter::text(north.read("message-templates", order), "body"));
        // One name, two entries: only the companyId tells the tax item of one company from that of
        // the other.
        addSetting(db, tenant, "ShopTaxCode", "IL Sales Tax", lines);
        addSetting(db, tenant, "ShopTaxCode", "WI Sales Tax", brokerage);
        // The class is the broad group and the type the finer one within it, such as Expense with
        // CostOfGoodsSold. All three accounts go to the brokerage.
        const auto account
            = [&](const char *name, const char *number, const char *accountClass, const char *type) {
                  north.add("accounts",
                      { { "name", name }, { "accountNumber", number }, { "accountClass", accountClass },
                          { "accountType", type }, { "companyId", brokerage } });
              };
        account("Brokerage Parts Sales", "4020", "Revenue", "Income");
        account("Brokerage Parts Cost", "5210", "Expense", "CostOfGoodsSold");
        account("Brokerage Parts Stock", "1310", "Asset", "OtherCurrentAsset");
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-preferences', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
