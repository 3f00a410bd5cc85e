/*
 * Fills in QuickBooks settings on provider records that already exist for two demo tenants, and
 * links one shop service to a QuickBooks item. The seed opens a transaction, checks a meta key,
 * and hands a writer for each tenant to that tenant's function. Providers are reached through
 * their company's id, so companies and providers have to be written before this runs. A provider
 * that is not found is passed over and the key is still set, so its settings are not retried
 * later.
 */
#include "demo/DemoQuickBooksProviders.h"

#include "database/Database.h"
#include "demo/DemoWriter.h"
#include "records/RecordStore.h"

namespace localserver {
namespace {

// The itemType that marks a link row as belonging to a service, whose id then goes in itemId.
constexpr int demoQuickBooksProvidersServiceItem = 9;

void demoQuickBooksProvidersNorthwind(DemoWriter &w)
{
    const std::int64_t freightLines = w.find("companies", "name", "Northwind Freight Lines");
    const std::int64_t brokerage = w.find("companies", "name", "Northwind Brokerage");
    const std::int64_t dedicated = w.find("companies", "name", "NW Dedicated");
    if (const std::int64_t provider = w.find("quickbooks-providers", "companyId", brokerage))
        w.update("quickbooks-providers", provider,
            { { "bankAccount", "Brokerage Operating" }, { "invoiceItem", "Brokered freight" } });
    // The pay account is stored by id, so "Dedicated driver pay" has to be among the accounts
    // before this update.
    if (const std::int64_t provider = w.find("quickbooks-providers", "companyId", dedicated))
        w.update("quickbooks-providers", provider,
            { { "bankAccount", "Dedicated checking" }, { "invoiceMemo", "NW Dedicated lanes" },
                { "invoiceItem", "Dedicated freight" }, { "useChecks", true },
                { "paycheckAccountId", w.find("accounts", "name", "Dedicated driver pay") } });
    if (const std::int64_t oilChange = w.find("services", "name", "Oil change"))
        w.add("quickbooks",
            { { "itemType", demoQuickBooksProvidersServiceItem }, { "itemId", oilChange },
                { "companyId", freightLines }, { "qbListId", DemoQuickBooksProviders::oilChangeListId } });
}

void demoQuickBooksProvidersBlueCanyon(DemoWriter &w)
{
    const std::int64_t logistics = w.find("companies", "name", "Blue Canyon Logistics");
    if (const std::int64_t provider = w.find("quickbooks-providers", "companyId", logistics))
        w.update("quickbooks-providers", provider, { { "bankAccount", "Canyon checking" } });
}

} // namespace

bool DemoQuickBooksProviders::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        // This return leaves the lambda alone. seeded stays false, and that is what the caller
        // gets when the key is already there.
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-quickbooks-providers'").step())
            return;
        DemoWriter north(store, companies, "northwind");
        demoQuickBooksProvidersNorthwind(north);
        DemoWriter blue(store, companies, "bluecanyon");
        demoQuickBooksProvidersBlueCanyon(blue);
        // Written in the same transaction as the settings, so the key and the data are kept or
        // dropped together.
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-quickbooks-providers', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
