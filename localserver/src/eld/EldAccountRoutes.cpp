#include "eld/EldAccountRoutes.h"

#include "database/Database.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "integrations/ProviderAccountRoutes.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordId.h"
#include "records/RecordQuery.h"
#include "shapes/BodyReading.h"

#include <httplib.h>

#include <algorithm>
#include <string_view>

namespace localserver {
namespace {

constexpr const char *eldAccountPath = "eld-providers";
std::int64_t eldAccountIdOf(const nlohmann::json &value)
{
    return recordid::ofValue(value);
}

bool active(const nlohmann::json &record)
{
    const auto it = record.find("active");
    return it == record.end() || !it->is_boolean() || it->get<bool>();
}

std::string eldAccountTextOf(const nlohmann::json &record, const char *member)
{
    const auto it = record.find(member);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

std::int64_t EldAccountRoutes::activeCount(RecordStore &store, const std::string &tenantId)
{
    Database &db = store.database();
    auto guard = db.lock();
    auto statement = db.prepare("SELECT COUNT(*) FROM \"" + store.kinds().get(eldAccountPath).table()
        + "\" WHERE tenant_id = ?1 AND \"active\" = 1");
    statement.bindAll(tenantId);
    return statement.step() ? statement.integer(0) : 0;
}

nlohmann::json EldAccountRoutes::portalAccounts(
    RecordStore &store, CompanyContext &companies, const std::string &tenantId)
{
    ListRequest request;
    request.sort = { { "id", false } };
    nlohmann::json rows = nlohmann::json::array();
    for (const auto &account : queryRows(store, { &store.kinds().get(eldAccountPath), tenantId, {}, 0 },
             request, companies.of(tenantId).list()))
        if (eldAccountTextOf(account, "provider") == "ELD" && active(account))
            rows.push_back(
                { { "id", eldAccountIdOf(account["id"]) }, { "name", eldAccountTextOf(account, "name") } });
    return rows;
}

void EldAccountRoutes::save(
    const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res)
{
    const auto company = m_companies.of(target.scope.tenantId);
    nlohmann::json stored = nlohmann::json::object();
    if (id) {
        const auto record = m_store.read(target.scope, id, company.list());
        if (!record)
            throw HttpError::notFound("No eld-providers record " + std::to_string(id) + ".");
        stored = *record;
    }
    const BodyReading parsed = BodyReading::of(req);
    if (!parsed.is_object())
        throw HttpError::badRequest("The body must be a JSON object.");
    nlohmann::json body = parsed.json();
    body.erase("id");
    nlohmann::json answer;
    m_store.transaction([&] {
        if (id)
            m_store.update(target.scope, id, body, company.list(), &target.author);
        else
            id = m_store.create(target.scope, body, company.list(), &target.author);
        answer = m_accounts.plain(*target.scope.kind, m_records.readRecord(target, id, req));
    });
    sendJson(res, stored.empty() ? 201 : 200, answer);
}

void EldAccountRoutes::remove(const RecordTarget &target, std::int64_t id, httplib::Response &res)
{
    const auto record = m_store.read(target.scope, id, m_companies.of(target.scope.tenantId).list());
    if (!record)
        throw HttpError::notFound("No eld-providers record " + std::to_string(id) + ".");
    m_store.transaction([&] { m_store.remove(target.scope, id, &target.author); });
    sendJson(res, 200, { { "id", id } });
}

RecordRoutes::Extension EldAccountRoutes::answer()
{
    return [this](const Session &, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        if (target.scope.kind->path != eldAccountPath || !target.ownerPath.empty() || target.rest.size() > 1)
            return false;
        if (target.rest.empty()) {
            if (req.method != "POST")
                return false;
            save(target, 0, req, res);
            return true;
        }
        const std::int64_t id = RecordRoutes::parseId(target.rest[0]);
        if (!id)
            return false;
        if (req.method == "PUT" || req.method == "PATCH")
            save(target, id, req, res);
        else if (req.method == "DELETE")
            remove(target, id, res);
        else if (req.method == "GET")
            sendJson(res, 200, m_accounts.plain(*target.scope.kind, m_records.readRecord(target, id, req)));
        else
            return false;
        return true;
    };
}

std::vector<RecordShape> EldAccountRoutes::shapes()
{
    const RecordRoutes::Extension a = answer();
    // Kept in Preferences: its reads carry the account's sign-in.
    return {
        { "POST", "eld-providers", ShapeRights::administrator(), a, BodyShape::record() },
        { "GET", "eld-providers/:id", ShapeRights::administrator(), a },
        { "PUT", "eld-providers/:id", ShapeRights::administrator(), a, BodyShape::record() },
        { "PATCH", "eld-providers/:id", ShapeRights::administrator(), a, BodyShape::record() },
        { "DELETE", "eld-providers/:id", ShapeRights::administrator(), a },
    };
}

} // namespace localserver
