#include "demo/DemoImportSources.h"

#include "database/Database.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"

namespace localserver {
namespace {

// The ids of a kind's records in creation order.
std::vector<std::int64_t> ids(RecordStore &store, const ListScope &scope, const ListContext &context)
{
    ListRequest request;
    request.fields = { "id" };
    request.sort = { { "id", false } };
    std::vector<std::int64_t> found;
    for (const auto &row : queryRows(store, scope, request, context))
        found.push_back(row.at("id").get<std::int64_t>());
    return found;
}

// The first `count` members join the first group; the first `defaults` of
// them default to it.
void assign(RecordStore &store, CompanyContext &companies, const std::string &members,
    const std::string &groups, std::size_t count, std::size_t defaults)
{
    const auto context = companies.of("northwind").list();
    const ListScope groupScope { &store.kinds().get(groups), "northwind", {}, 0 };
    const ListScope memberScope { &store.kinds().get(members), "northwind", {}, 0 };
    const auto groupIds = ids(store, groupScope, context);
    if (groupIds.empty())
        return;
    const auto memberIds = ids(store, memberScope, context);
    for (std::size_t i = 0; i < memberIds.size() && i < count; ++i) {
        nlohmann::json values = { { "groupIds", nlohmann::json::array({ groupIds.front() }) } };
        if (i < defaults)
            values["defaultGroupId"] = groupIds.front();
        store.update(memberScope, memberIds[i], values, context);
    }
}

} // namespace

bool DemoImportSources::seed(RecordStore &store, CompanyContext &companies)
{
    bool seeded = false;
    store.transaction([&] {
        Database &db = store.database();
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-import-sources'").step())
            return;
        const ListScope providers { &store.kinds().get("eld-providers"), "northwind", {}, 0 };
        const auto context = companies.of("northwind").list();
        store.create(providers, { { "provider", "EldProvider1" }, { "name", "Demo ELD" } }, context);
        store.create(providers,
            { { "provider", "EldProvider2" }, { "name", "Old logs" }, { "active", false } }, context);
        assign(store, companies, "drivers", "driver-groups", 3, 1);
        assign(store, companies, "trucks", "truck-groups", 2, 2);
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-import-sources', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
