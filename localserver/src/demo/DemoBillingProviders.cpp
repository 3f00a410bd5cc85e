/*
 * Writes one factoring provider for each of three invoicing companies, two in one tenant and one
 * in another, looking the companies up by name, so they must exist beforehand.
 */
#include "demo/DemoBillingProviders.h"

#include "database/Database.h"
#include "demo/DemoTenant.h"

namespace localserver {

bool DemoBillingProviders::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        // Leaving the lambda here keeps `seeded` false, which tells the caller that nothing was
        // written.
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-billing-providers'").step())
            return;
        DemoTenant north(store, companies, "northwind");
        north.add("factoring-providers",
            { { "companyId", north.find("companies", "name", "Northwind Freight Lines") },
                { "provider", "TAFS" }, { "name", "TAFS" } });
        north.add("factoring-providers",
            { { "companyId", north.find("companies", "name", "Northwind Brokerage") },
                { "provider", "SaintJohn" }, { "name", "Saint John Capital" } });
        DemoTenant blue(store, companies, "bluecanyon");
        blue.add("factoring-providers",
            { { "companyId", blue.find("companies", "name", "Blue Canyon Logistics") },
                { "provider", "FactoringEmail" }, { "name", "Factoring Email" } });
        // The marker is set in the same transaction as the records, so neither is committed
        // without the other.
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-billing-providers', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
