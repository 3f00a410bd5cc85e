/*
 * Gives one invoiced order a QuickBooks link that belongs to a different company than the one now
 * invoicing it. The order and both companies are found through list queries, then a single
 * transaction moves the order to its invoicing company, adds the link and sets a meta key. Those
 * records must be in the store beforehand. If one is absent nothing is written and the key stays
 * unset, so a later call tries again.
 */
#include "demo/DemoQuickBooksLinks.h"

#include "database/Database.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/ListRequest.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"

namespace localserver {
namespace {

// Filters on equality and asks for one row with just its id. It sets no sort, so with several
// matches the list's own order decides. 0 stands for no match, which the caller's guard relies on.
std::int64_t demoQuickBooksLinksFirstId(RecordStore &store, const ListScope &scope,
    const ListContext &context, const std::string &field, const std::string &value)
{
    ListRequest request;
    request.fields = { "id" };
    request.skipCount = true;
    request.limit = 1;
    request.search = nlohmann::json::object();
    request.search[field] = { { "$eq", value } };
    const auto rows = queryRows(store, scope, request, context);
    return rows.empty() ? 0 : rows.front().value("id", std::int64_t(0));
}

} // namespace

bool DemoQuickBooksLinks::seed(RecordStore &store, CompanyContext &companies)
{
    Database &db = store.database();
    if (db.prepare("SELECT 1 FROM meta WHERE key = 'demo-quickbooks'").step())
        return false;
    const std::string tenant = "northwind";
    // Keep these values in scope until the last store call, because the list context refers to
    // them.
    const auto values = companies.of(tenant);
    const ListContext context = values.list();
    const ListScope orders { store.kinds().find("orders"), tenant, {}, 0 };
    const ListScope companyScope { store.kinds().find("companies"), tenant, {}, 0 };
    const ListScope links { store.kinds().find("quickbooks"), tenant, {}, 0 };
    const std::int64_t order = demoQuickBooksLinksFirstId(store, orders, context, "status", "Invoiced");
    const std::int64_t invoicing
        = demoQuickBooksLinksFirstId(store, companyScope, context, "name", "Northwind Freight Lines");
    const std::int64_t brokerage
        = demoQuickBooksLinksFirstId(store, companyScope, context, "name", "Northwind Brokerage");
    if (!order || !invoicing || !brokerage)
        return false;
    store.transaction([&] {
        store.update(orders, order, { { "invoicingCompanyId", invoicing } }, context);
        // The link names the brokerage while the order now names Freight Lines. An order with id
        // 12 gets the qbListId "80000001-12".
        store.create(links,
            { { "itemType", 4 }, { "itemId", order }, { "companyId", brokerage },
                { "qbListId", "80000001-" + std::to_string(order) } },
            context);
        db.exec("INSERT INTO meta (key, value) VALUES ('demo-quickbooks', '1')");
    });
    return true;
}

} // namespace localserver
