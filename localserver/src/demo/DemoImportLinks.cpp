/*
 * Links one driver and one truck to an ELD account in a single transaction, guarded by a row in
 * meta so that a second call changes nothing and returns false.
 */
#include "demo/DemoImportLinks.h"

#include "database/Database.h"
#include "demo/DemoTenant.h"
#include "records/RecordStore.h"

namespace localserver {

bool DemoImportLinks::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-import-links'").step())
            return;
        DemoTenant north(store, companies, "northwind");
        const std::int64_t account = north.find("eld-providers", "name", "Demo ELD");
        const std::int64_t maria = north.find("drivers", "lastName", "Lopez");
        const std::int64_t truck = north.find("trucks", "unitNumber", "101");
        // A zero id skips this link, yet the marker below is still written, so a later call does
        // not try it again.
        if (account && maria)
            north.update("drivers", maria, { { "eldLinkProviderId", account }, { "eldLinkId", "5001" } });
        if (account && truck)
            north.update("trucks", truck, { { "eldLinkProviderId", account }, { "eldLinkId", "eld-101" } });
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-import-links', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
