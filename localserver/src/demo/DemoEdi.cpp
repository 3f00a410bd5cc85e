/*
 * Stores Northwind's EDI providers and ties two customers to the active one through partnerships.
 * The seeding runs in one store transaction: it checks a marker in the meta table, writes the
 * records through a DemoTenant and then sets the marker, so a later run leaves everything as it
 * is.
 */
#include "demo/DemoEdi.h"

#include "database/Database.h"
#include "demo/DemoTenant.h"

namespace localserver {
namespace {

void northwind(DemoTenant &t)
{
    const std::int64_t company = t.find("companies", "name", "Northwind Freight Lines");
    const std::int64_t hub = t.add("edi-providers",
        { { "name", "Northwind EDI Hub" }, { "companyId", company }, { "url", "https://edi.example.com/api" },
            { "apiKey", "demo-edi-hub-key" }, { "active", true } });
    t.add("edi-providers",
        { { "name", "Old EDI Gateway" }, { "companyId", company }, { "url", "https://old-edi.example.com" },
            { "apiKey", "demo-old-gateway-key" }, { "active", false } });
    const struct
    {
        const char *customer;
        const char *partnership;
        const char *interval;
    } partnerships[] = { { "O'Brien Hauling", "OBRIEN-EDI-204", "FifteenMinutes" },
        { "Prairie Grain Co-op", "PRAIRIE-EDI", "OneDay" } };
    // A customer that isn't found yields 0 and its partnership is left out, so no partnership is
    // stored with customer 0.
    for (const auto &p : partnerships)
        if (const std::int64_t customer = t.find("customers", "name", p.customer))
            t.add("edi-partnerships",
                { { "providerId", hub }, { "customerId", customer }, { "partnershipId", p.partnership },
                    { "updateInterval", p.interval }, { "sendUpdatesOnDispatch", false } });
}

} // namespace

bool DemoEdi::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        // Leaves only the lambda; seeded stays false and the caller learns that nothing was
        // written.
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-edi'").step())
            return;
        DemoTenant north(store, companies, "northwind");
        northwind(north);
        // Written in the same transaction as the records it vouches for.
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-edi', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
