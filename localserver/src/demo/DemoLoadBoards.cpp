/*
 * Adds one ZIP code and one saved place in Chicago to the northwind company, in a single
 * transaction whose marker row in meta keeps a later run from adding them again.
 */
#include "demo/DemoLoadBoards.h"

#include "database/Database.h"
#include "demo/DemoTenant.h"

namespace localserver {

bool DemoLoadBoards::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-load-boards'").step())
            return;
        DemoTenant north(store, companies, "northwind");
        // The ZIP code may already be stored, so it is looked up first; the yard is added
        // unchecked and relies on the marker alone to stay single.
        if (!north.find("zips", "zip", "60607"))
            north.add("zips",
                { { "zip", "60607" }, { "city", "Chicago" }, { "state", "IL" }, { "country", "US" },
                    { "latitude", 41.8721 }, { "longitude", -87.6578 } });
        north.add("locations",
            { { "name", "West Loop Yard" }, { "address", "700 S Morgan St" }, { "city", "Chicago" },
                { "state", "IL" }, { "zip", "60607" }, { "country", "USA" }, { "latitude", 41.8722 },
                { "longitude", -87.6480 } });
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-load-boards', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
