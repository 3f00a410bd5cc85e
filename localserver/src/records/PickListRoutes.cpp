/*
 * Answers GET paths with small JSON arrays read for the tenant of the session. The group paths
 * share groups(), which goes through the list engine, while the two change log paths run their own
 * DISTINCT queries under the database lock. The handlers capture this object, so it must live as
 * long as the routes can be called.
 */
#include "records/PickListRoutes.h"

#include "api/Api.h"
#include "database/Database.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"

#include <httplib.h>

namespace localserver {
namespace {

void sendText(httplib::Response &res, std::string body)
{
    res.status = 200;
    res.body = std::move(body);
    res.set_header("Content-Type", "application/json");
}

} // namespace

void PickListRoutes::registerOn(Api &api)
{
    const std::pair<const char *, const char *> groupPaths[] = {
        { "drivers/groups", "driver-groups" },
        { "trucks/groups", "truck-groups" },
        { "order-groups/extra-list", "order-groups" },
    };
    for (const auto &[path, kind] : groupPaths) {
        // Each handler keeps its own copy of the kind, as it runs after this function has
        // returned.
        const std::string kindPath = kind;
        api.get(path, [this, kindPath](const Session &s, const httplib::Request &, httplib::Response &res) {
            sendText(res, groups(kindPath, s.tenantId));
        });
    }
    api.get(
        "changes-logs/tables", [this](const Session &s, const httplib::Request &, httplib::Response &res) {
            sendText(res, changeLogTables(s.tenantId));
        });
    api.get("changes-logs/users", [this](const Session &s, const httplib::Request &, httplib::Response &res) {
        sendText(res, changeLogUsers(s.tenantId));
    });
}

// The request is built by hand, so its limit stays 0 and the row cap that fromQuery() sets does
// not apply. The scope has an empty owner kind because these are top-level kinds.
std::string PickListRoutes::groups(const std::string &kind, const std::string &tenantId)
{
    ListRequest request;
    request.fields = { "id", "name" };
    request.sort = { { "name", false } };
    std::string out;
    m_store.lists().writeItems(
        { &m_store.kinds().get(kind), tenantId, {}, 0 }, request, m_companies.of(tenantId).list(), out);
    return out;
}

std::string PickListRoutes::changeLogTables(const std::string &tenantId)
{
    Database &db = m_store.database();
    // Held until the rows are read; declared before the statement, the guard is released after the
    // statement is destroyed.
    auto guard = db.lock();
    const std::string table = m_store.kinds().get("changes-logs").table();
    auto statement = db.prepare("SELECT DISTINCT \"TableName\" FROM \"" + table
        + "\" WHERE tenant_id = ?1 AND \"TableName\" IS NOT NULL ORDER BY \"TableName\"");
    statement.bind(1, tenantId);
    // Starting as an array makes an empty result "[]" instead of "null".
    nlohmann::json rows = nlohmann::json::array();
    while (statement.step())
        rows.push_back({ { "TableName", statement.text(0) } });
    return rows.dump();
}

// The inner query finds the distinct users, and a subquery then takes the address from each one's
// entry with the highest id: of entries 5 and 9, that of 9. If that entry has no address, the
// answer is an empty text, even if an older entry had one, and such users sort first.
std::string PickListRoutes::changeLogUsers(const std::string &tenantId)
{
    Database &db = m_store.database();
    auto guard = db.lock();
    const std::string table = m_store.kinds().get("changes-logs").table();
    // One row per user, with the address of the user's latest entry.
    auto statement = db.prepare("SELECT \"UserID\", COALESCE((SELECT \"Email\" FROM \"" + table
        + "\" AS latest WHERE latest.tenant_id = ?1 AND latest.\"UserID\" = users.\"UserID\" ORDER BY "
          "latest.id DESC LIMIT 1), '') AS email FROM (SELECT DISTINCT \"UserID\" FROM \""
        + table + "\" WHERE tenant_id = ?1 AND \"UserID\" IS NOT NULL) AS users ORDER BY email, \"UserID\"");
    // One bind serves both uses of ?1, so the user list and the address lookup stay within the
    // same tenant.
    statement.bind(1, tenantId);
    nlohmann::json rows = nlohmann::json::array();
    while (statement.step())
        rows.push_back({ { "UserID", statement.integer(0) }, { "Email", statement.text(1) } });
    return rows.dump();
}

} // namespace localserver
