/*
 * Writes Northwind's part log and owner-operator pay once, as one transaction closed by a meta
 * key. It also provides the id lookup declared for the parts of this set.
 */
#include "demo/DemoRecordHistory.h"

#include "database/Database.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"

namespace localserver {

// The lowest id wins when several records match. The tenant is bound, but where is pasted into the
// SQL as it stands, so it has to be a valid condition with its column names quoted.
std::int64_t demohistory::firstId(
    RecordStore &store, const std::string &path, const std::string &tenantId, const std::string &where)
{
    auto s = store.database().prepare("SELECT id FROM \"" + store.kinds().get(path).table()
        + "\" WHERE tenant_id = ?1 AND " + where + " ORDER BY id LIMIT 1");
    s.bind(1, tenantId);
    return s.step() ? s.integer(0) : 0;
}

namespace {

void demoRecordHistoryNorthwind(RecordStore &store, CompanyContext &companies)
{
    const std::string tenant = "northwind";
    // The context names the codec of these values: they live as long as it.
    const auto values = companies.of(tenant);
    const auto context = values.list();
    demohistory::writePartLog(store, context, tenant);
    demohistory::writeOwnerOperatorPay(store, context, tenant);
}

} // namespace

bool DemoRecordHistory::seed(RecordStore &store, CompanyContext &companies)
{
    Database &db = store.database();
    // DemoRecordTables::seed checks the same key, so whichever of the two runs first makes the
    // other return false.
    if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-record-tables'").step())
        return false;
    store.transaction([&] {
        demoRecordHistoryNorthwind(store, companies);
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-record-tables', '1')");
    });
    return true;
}

} // namespace localserver
