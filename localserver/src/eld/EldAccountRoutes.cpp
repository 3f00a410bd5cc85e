#include "eld/EldAccountRoutes.h"

#include "database/Database.h"
#include "events/EventBus.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "integrations/ProviderAccountRoutes.h"
#include "records/CompanyContext.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace localserver {
namespace {

constexpr const char *eldAccountPath = "eld-providers";
constexpr int eldProvidersChanged = 1006;

constexpr std::array<std::string_view, 6> eldAccountProviders { "ELD", "Motive", "Samsara", "TrackEnsure",
    "AlfaELD", "SwiftELD" };
constexpr std::array<std::string_view, 2> documentMatches { "LoadNumber", "OrderID" };
constexpr std::array<std::string_view, 2> driverMatches { "PhoneNumber", "DriverLicense" };
constexpr std::array<std::string_view, 2> truckMatches { "UnitNumber", "PlateAndState" };

template<std::size_t N>
bool eldAccountIsKey(const std::array<std::string_view, N> &keys, const nlohmann::json &value)
{
    return value.is_string() && std::find(keys.begin(), keys.end(), value.get<std::string>()) != keys.end();
}

// A value the record already holds passes whatever it is: a client that
// could not read it sends it back as it came.
template<std::size_t N>
void eldAccountCheckKey(const std::array<std::string_view, N> &keys, const nlohmann::json &body,
    const nlohmann::json &stored, const char *name, bool required)
{
    const auto it = body.find(name);
    if (it == body.end()) {
        if (required && !stored.contains(name))
            throw HttpError::badRequest(std::string("\"") + name + "\" is required.");
        return;
    }
    if (eldAccountIsKey(keys, *it) || (stored.contains(name) && stored[name] == *it))
        return;
    throw HttpError::badRequest(std::string("\"") + name + "\" must be one of its key names.");
}

std::int64_t eldAccountIdOf(const nlohmann::json &value)
{
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_string())
        return RecordRoutes::parseId(value.get<std::string>());
    return 0;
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

nlohmann::json EldAccountRoutes::checked(const RecordTarget &target, nlohmann::json body, const nlohmann::json &stored)
{
    body.erase("loggedIn");
    body.erase("id");
    eldAccountCheckKey(eldAccountProviders, body, stored, "provider", true);
    eldAccountCheckKey(documentMatches, body, stored, "matchDocumentBy", false);
    eldAccountCheckKey(driverMatches, body, stored, "matchDriverBy", false);
    eldAccountCheckKey(truckMatches, body, stored, "matchTruckBy", false);
    if (const auto it = body.find("companyId"); it != body.end() && !it->is_null()) {
        const auto company = m_store.read({ &m_store.kinds().get("companies"), target.scope.tenantId, {}, 0 },
            eldAccountIdOf(*it), m_companies.of(target.scope.tenantId).list());
        if (!company)
            throw HttpError::badRequest("\"companyId\" must name a company.");
    }
    const std::string provider = body.contains("provider") ? eldAccountTextOf(body, "provider")
                                                           : eldAccountTextOf(stored, "provider");
    if (provider != "Motive")
        body["loggedIn"] = false;
    return body;
}

void EldAccountRoutes::publish(const std::string &tenantId, const char *action, const nlohmann::json &record)
{
    m_events.publish(tenantId, eldProvidersChanged,
        { { "activeCount", activeCount(m_store, tenantId) },
            { "provider", eldAccountTextOf(record, "provider") }, { "action", action },
            { "id", eldAccountIdOf(record.value("id", nlohmann::json())) },
            { "name", eldAccountTextOf(record, "name") }, { "active", active(record) } });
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
    const auto parsed = JsonBody::parseValue(req.body.empty() ? std::string("{}") : req.body);
    if (!parsed || !parsed->is_object())
        throw HttpError::badRequest("The body must be a JSON object.");
    nlohmann::json answer;
    m_store.transaction([&] {
        const nlohmann::json body = checked(target, *parsed, stored);
        if (id)
            m_store.update(target.scope, id, body, company.list(), &target.author);
        else
            id = m_store.create(target.scope, body, company.list(), &target.author);
        answer = m_accounts.plain(*target.scope.kind, m_records.readRecord(target, id, req));
    });
    publish(target.scope.tenantId, stored.empty() ? "create" : "update", answer);
    sendJson(res, stored.empty() ? 201 : 200, answer);
}

void EldAccountRoutes::remove(const RecordTarget &target, std::int64_t id, httplib::Response &res)
{
    const auto record = m_store.read(target.scope, id, m_companies.of(target.scope.tenantId).list());
    if (!record)
        throw HttpError::notFound("No eld-providers record " + std::to_string(id) + ".");
    m_store.transaction([&] { m_store.remove(target.scope, id, &target.author); });
    publish(target.scope.tenantId, "delete", *record);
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
        { "POST", "eld-providers", ShapeRights::administrator(), a },
        { "GET", "eld-providers/:id", ShapeRights::administrator(), a },
        { "PUT", "eld-providers/:id", ShapeRights::administrator(), a },
        { "PATCH", "eld-providers/:id", ShapeRights::administrator(), a },
        { "DELETE", "eld-providers/:id", ShapeRights::administrator(), a },
    };
}

} // namespace localserver
