#include "demo/DemoJobs.h"

#include "database/Database.h"
#include "demo/DemoTenant.h"
#include "records/KindRegistry.h"
#include "util/DateTimeText.h"

namespace localserver {
namespace {

// The ids of the tenant's first `count` records of `path`.
nlohmann::json firstIds(DemoTenant &t, const std::string &path, int count)
{
    Database &db = t.store().database();
    auto statement = db.prepare("SELECT id FROM \"" + t.store().kinds().get(path).table()
        + "\" WHERE tenant_id = ?1 ORDER BY id LIMIT ?2");
    statement.bindAll(t.tenantId(), count);
    nlohmann::json ids = nlohmann::json::array();
    while (statement.step())
        ids.push_back(statement.integer(0));
    return ids;
}

std::string at(const DemoTenant &t, int days, const char *time)
{
    const auto today = datetime::parseDateTime(t.context().today, 0);
    return datetime::civilFromDays(*today / 86400000 + days) + "T" + time + "Z";
}

void seedJobs(DemoTenant &t, const std::string &company, bool all)
{
    const std::int64_t companyId = t.find("companies", "name", company);
    const nlohmann::json settlements = firstIds(t, "settlements", 2);
    t.add("scheduled-jobs",
        { { "type", "Settlements" }, { "action", "SettlementsExport" }, { "status", "Scheduled" },
            { "scheduledDate", at(t, 1, "14:00:00") },
            { "jobParams", { { "ids", settlements }, { "companyId", companyId } } } });
    if (!all)
        return;
    t.add("scheduled-jobs",
        { { "type", "Invoicing" }, { "action", "InvoicingExport" }, { "status", "Scheduled" },
            { "scheduledDate", at(t, 2, "18:30:00") },
            { "jobParams", { { "ids", firstIds(t, "orders", 2) }, { "companyId", companyId } } } });
    t.add("scheduled-jobs",
        { { "type", "Settlements" }, { "action", "SettlementsSending" }, { "status", "Successful" },
            { "scheduledDate", at(t, -7, "06:00:00") }, { "resultMessage", "2 settlements sent" },
            { "jobParams", { { "ids", settlements }, { "companyId", companyId } } } });
    t.add("scheduled-jobs",
        { { "type", "Invoicing" }, { "action", "InvoicingFactoring" }, { "status", "Error" },
            { "scheduledDate", at(t, -3, "18:30:00") },
            { "resultMessage", "The factoring company refused the batch" },
            { "jobParams", { { "ids", nlohmann::json::array() }, { "companyId", companyId } } } });
}

} // namespace

bool DemoJobs::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-jobs'").step())
            return;
        DemoTenant north(store, companies, "northwind");
        seedJobs(north, "Northwind Freight Lines", true);
        DemoTenant blue(store, companies, "bluecanyon");
        seedJobs(blue, "Blue Canyon Logistics", false);
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-jobs', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
