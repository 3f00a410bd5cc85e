/*
 * Creates the ELD provider accounts first and then gives existing drivers and trucks their groups,
 * all in one transaction. A row in meta, written at the end, makes later calls return false and
 * change nothing. The helper that assigns groups takes ids in creation order, so the order in
 * which earlier seeding made the records decides who gets one.
 */
#include "demo/DemoImportSources.h"

#include "database/Database.h"
#include "demo/DemoTenant.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"

namespace localserver {
namespace {

// The ids of a kind's records in creation order.
std::vector<std::int64_t> demoImportSourcesIds(
    RecordStore &store, const ListScope &scope, const ListContext &context)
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
    const auto company = companies.of("northwind");
    const auto context = company.list();
    const ListScope groupScope { &store.kinds().get(groups), "northwind", {}, 0 };
    const ListScope memberScope { &store.kinds().get(members), "northwind", {}, 0 };
    const auto groupIds = demoImportSourcesIds(store, groupScope, context);
    // With no group to join the members stay as they are, and seed still goes on to write its
    // marker.
    if (groupIds.empty())
        return;
    const auto memberIds = demoImportSourcesIds(store, memberScope, context);
    // Both bounds apply, so having fewer members than count is fine. With count 3 and defaults 1,
    // members 0 to 2 join the group and member 0 alone also gets defaultGroupId.
    for (std::size_t i = 0; i < memberIds.size() && i < count; ++i) {
        // json::array keeps groupIds a list although it holds a single id.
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
        // The return leaves the lambda, not seed, so seeded stays false and the caller learns that
        // nothing was written.
        if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-import-sources'").step())
            return;
        const ListScope providers { &store.kinds().get("eld-providers"), "northwind", {}, 0 };
        const auto company = companies.of("northwind");
        const auto context = company.list();
        // Looked up once, because all four accounts below carry this company id.
        const std::int64_t freightLines = DemoTenant(store, companies, "northwind")
                                              .find("companies", "name", "Northwind Freight Lines");
        // The portal the ELD menu opens, signed in as demo@eld.example.com. The password
        // holds what a script literal must escape.
        store.create(providers,
            { { "provider", "ELD" }, { "name", "Demo ELD" }, { "companyId", freightLines },
                { "apiKey", "demo-eld-key" }, { "host", "" }, { "login", "demo@eld.example.com" },
                { "password", "Qu\"ote\\back</script>'1" } },
            context);
        // Truck 101's clocks come from Samsara.
        store.create(providers,
            { { "provider", "Samsara" }, { "name", "Samsara" }, { "companyId", freightLines },
                { "apiKey", "samsara-northwind-key" }, { "matchTruckBy", "PlateAndState" } },
            context);
        // Saved, never connected.
        store.create(providers,
            { { "provider", "Motive" }, { "name", "Motive" }, { "companyId", freightLines },
                { "matchDocumentBy", "OrderID" } },
            context);
        // An inactive account that also turns both imports off; the accounts above leave these
        // three fields unset.
        store.create(providers,
            { { "provider", "TrackEnsure" }, { "name", "Old logs" }, { "companyId", freightLines },
                { "apiKey", "old-logs-key" }, { "active", false }, { "importDrivers", false },
                { "importTrucks", false } },
            context);
        assign(store, companies, "drivers", "driver-groups", 3, 1);
        assign(store, companies, "trucks", "truck-groups", 2, 2);
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-import-sources', '1')");
        seeded = true;
    });
    return seeded;
}

} // namespace localserver
