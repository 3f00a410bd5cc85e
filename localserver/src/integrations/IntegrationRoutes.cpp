#include "integrations/IntegrationRoutes.h"

#include "database/Database.h"
#include "events/EventBus.h"
#include "gate/Gate.h"
#include "http/HttpError.h"
#include "http/JsonBody.h"
#include "http/Responses.h"
#include "records/KindRegistry.h"
#include "util/Crypto.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace localserver {
namespace {

constexpr std::array<std::string_view, 10> serviceTypes { "None", "MoneyCode", "Maps", "Twilio", "Carrier411",
    "RtsPro", "Transflo", "Fourkites", "Driveroo", "Macropoint" };
constexpr std::array<std::string_view, 3> routingTypes { "Practical", "Shortest", "Fastest" };
constexpr std::array<std::string_view, 8> updateIntervals { "None", "FifteenMinutes", "ThirtyMinutes",
    "OneHour", "TwoHours", "ThreeHours", "FourHours", "OneDay" };

template<std::size_t N>
int integrationIndexOf(const std::array<std::string_view, N> &keys, const nlohmann::json &value)
{
    if (!value.is_string())
        return -1;
    const auto it = std::find(keys.begin(), keys.end(), value.get<std::string>());
    return it == keys.end() ? -1 : int(it - keys.begin());
}

std::int64_t integrationIdOf(const nlohmann::json &value)
{
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_string())
        return RecordRoutes::parseId(value.get<std::string>());
    return 0;
}

nlohmann::json integrationBodyObject(const httplib::Request &req)
{
    const auto value = JsonBody::parseValue(req.body.empty() ? std::string("{}") : req.body);
    if (!value || !value->is_object())
        throw HttpError::badRequest("The body must be a JSON object.");
    return *value;
}

// A text member that must not be empty: on a create always, else when sent.
void requireText(const nlohmann::json &body, const char *member, bool creating)
{
    const auto it = body.find(member);
    if (it == body.end() && !creating)
        return;
    if (it == body.end() || !it->is_string() || it->get<std::string>().empty())
        throw HttpError::badRequest(std::string("\"") + member + "\" is required.");
}

void checkFlag(const nlohmann::json &body, const char *member)
{
    if (const auto it = body.find(member); it != body.end() && !it->is_boolean())
        throw HttpError::badRequest(std::string("\"") + member + "\" must be true or false.");
}

std::string integrationTextOf(const nlohmann::json &body, const char *member)
{
    const auto it = body.find(member);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool integrationFlagOf(const nlohmann::json &body, const char *member, bool otherwise = false)
{
    const auto it = body.find(member);
    return it != body.end() && it->is_boolean() ? it->get<bool>() : otherwise;
}

} // namespace

bool IntegrationRoutes::exists(
    const std::string &path, const std::string &tenantId, std::int64_t id, const std::string &where)
{
    const RecordKind *kind = m_store.kinds().find(path);
    if (!kind || id <= 0)
        return false;
    Database &db = m_store.database();
    auto guard = db.lock();
    // `where` is this file's own fixed text; the values are bound.
    auto statement = db.prepare(
        "SELECT 1 FROM \"" + kind->table() + "\" WHERE tenant_id = ?1 AND id = ?2" + where + " LIMIT 1");
    statement.bindAll(tenantId, id);
    return statement.step();
}

void IntegrationRoutes::checkEdiProvider(
    const RecordTarget &target, const nlohmann::json &body, bool creating)
{
    for (const char *member : { "name", "url", "apiKey" })
        requireText(body, member, creating);
    if (const auto it = body.find("companyId"); it != body.end() || creating) {
        if (it == body.end() || !exists("companies", target.scope.tenantId, integrationIdOf(*it), ""))
            throw HttpError::badRequest("\"companyId\" must name a company.");
    }
    checkFlag(body, "active");
}

void IntegrationRoutes::checkEdiPartnership(
    const RecordTarget &target, const nlohmann::json &body, bool creating)
{
    const std::string &tenant = target.scope.tenantId;
    if (const auto it = body.find("providerId"); it != body.end() || creating) {
        if (it == body.end() || !exists("edi-providers", tenant, integrationIdOf(*it), " AND \"active\" = 1"))
            throw HttpError::badRequest("\"providerId\" must name an active EDI provider.");
    }
    if (const auto it = body.find("customerId"); it != body.end() || creating) {
        if (it == body.end() || !exists("customers", tenant, integrationIdOf(*it), ""))
            throw HttpError::badRequest("\"customerId\" must name a customer.");
    }
    if (const auto it = body.find("partnershipId"); it != body.end() || creating) {
        const std::string id = it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
        const bool blank = std::any_of(id.begin(), id.end(), [](unsigned char c) { return std::isspace(c); });
        if (id.empty() || id.size() > 25 || blank)
            throw HttpError::badRequest("\"partnershipId\" must be 1 to 25 characters without blanks.");
    }
    if (const auto it = body.find("updateInterval");
        it != body.end() && integrationIndexOf(updateIntervals, *it) < 0)
        throw HttpError::badRequest("\"updateInterval\" must be the key of an update interval.");
    checkFlag(body, "sendUpdatesOnDispatch");
}

void IntegrationRoutes::saveServiceProvider(
    const RecordTarget &target, std::int64_t id, const nlohmann::json &body, httplib::Response &res)
{
    const auto company = m_companies.of(target.scope.tenantId);
    nlohmann::json stored = nlohmann::json::object();
    if (id) {
        const auto record = m_store.read(target.scope, id, company.list());
        if (!record)
            throw HttpError::notFound("No service-providers record " + std::to_string(id) + ".");
        stored = *record;
    }
    const nlohmann::json typeValue
        = body.contains("type") ? body["type"] : stored.value("type", nlohmann::json());
    const int type = integrationIndexOf(serviceTypes, typeValue);
    if (type < 0)
        throw HttpError::badRequest("\"type\" must be the key of a service provider type.");
    for (const char *flag :
        { "sandbox", "active", "highwayOnly", "avoidHighways", "avoidTolls", "closeBorders" })
        checkFlag(body, flag);
    for (const char *member : { "login", "password", "accountPhone", "accountSid", "inspectionsFeedUuid",
             "workOrderFeedUuid", "partnerMacropointId", "provider" })
        if (const auto it = body.find(member); it != body.end() && !it->is_string() && !it->is_null())
            throw HttpError::badRequest(std::string("\"") + member + "\" must be a text.");

    const nlohmann::json before = stored.value("additionalData", nlohmann::json::object());
    const nlohmann::json kept = before.is_object() ? before : nlohmann::json::object();
    const auto text = [&](const char *member, const char *answered) {
        return body.contains(member) ? integrationTextOf(body, member) : kept.value(answered, std::string());
    };
    const auto flag = [&](const char *member, const char *answered) {
        return body.contains(member) ? integrationFlagOf(body, member) : kept.value(answered, false);
    };
    nlohmann::json extra = nlohmann::json::object();
    const std::string_view typeKey = serviceTypes[std::size_t(type)];
    if (typeKey == "Twilio") {
        extra = { { "phoneNumber", text("accountPhone", "phoneNumber") },
            { "accountSid", text("accountSid", "accountSid") } };
    } else if (typeKey == "Maps") {
        int routing = kept.value("mapsRoutingType", 0);
        if (body.contains("routingType")) {
            routing = integrationIndexOf(routingTypes, body["routingType"]);
            if (routing < 0)
                throw HttpError::badRequest("\"routingType\" must be Practical, Shortest or Fastest.");
        }
        const std::string provider
            = text("provider", "mapsProvider").empty() ? "google" : text("provider", "mapsProvider");
        if (provider != "google" && provider != "trimble")
            throw HttpError::badRequest("\"provider\" must be google or trimble.");
        extra = { { "mapsHighwayOnly", flag("highwayOnly", "mapsHighwayOnly") },
            { "mapsAvoidHighways", flag("avoidHighways", "mapsAvoidHighways") },
            { "mapsAvoidTolls", flag("avoidTolls", "mapsAvoidTolls") },
            { "mapsCloseBorders", flag("closeBorders", "mapsCloseBorders") }, { "mapsRoutingType", routing },
            { "mapsProvider", provider } };
    } else if (typeKey == "Driveroo") {
        extra = { { "inspectionsFeedUuid", text("inspectionsFeedUuid", "inspectionsFeedUuid") },
            { "workOrderFeedUuid", text("workOrderFeedUuid", "workOrderFeedUuid") } };
    } else if (typeKey == "Macropoint") {
        extra = { { "partnerMacropointId", text("partnerMacropointId", "partnerMacropointId") } };
    }
    const nlohmann::json record = { { "type", std::string(typeKey) },
        { "login",
            body.contains("login") ? integrationTextOf(body, "login")
                                   : stored.value("login", std::string()) },
        { "password",
            body.contains("password") ? integrationTextOf(body, "password")
                                      : stored.value("password", std::string()) },
        { "sandbox",
            body.contains("sandbox") ? integrationFlagOf(body, "sandbox") : stored.value("sandbox", false) },
        { "active",
            body.contains("active") ? integrationFlagOf(body, "active") : stored.value("active", true) },
        { "additionalData", extra } };
    nlohmann::json saved;
    m_store.transaction([&] {
        if (id)
            m_store.update(target.scope, id, record, company.list(), &target.author);
        else
            id = m_store.create(target.scope, record, company.list(), &target.author);
        saved = *m_store.read(target.scope, id, company.list());
        applyServiceProvider(target, saved, stored.empty());
    });
    sendJson(res, stored.empty() ? 201 : 200, saved);
}

void IntegrationRoutes::applyServiceProvider(
    const RecordTarget &target, const nlohmann::json &account, bool created)
{
    const std::string type = integrationTextOf(account, "type");
    const bool active = integrationFlagOf(account, "active");
    const std::string action = created ? "create" : "update";
    const std::string &tenant = target.scope.tenantId;
    if (type == "Maps" && active) {
        const nlohmann::json extra = account.value("additionalData", nlohmann::json::object());
        const ListScope maps { m_store.kinds().find("service-providers/maps"), tenant, {}, 0 };
        const auto company = m_companies.of(tenant);
        const std::int64_t mapsId = m_store.singletonId(maps, company.list());
        const int routing = extra.value("mapsRoutingType", 0);
        m_store.update(maps, mapsId,
            { { "provider", extra.value("mapsProvider", std::string("google")) },
                { "avoidTolls", extra.value("mapsAvoidTolls", false) },
                { "avoidHighways", extra.value("mapsAvoidHighways", false) },
                { "highwayOnly", extra.value("mapsHighwayOnly", false) },
                { "closeBorders", extra.value("mapsCloseBorders", false) },
                { "routingType", std::string(routingTypes[std::size_t(std::clamp(routing, 0, 2))]) },
                { "password", integrationTextOf(account, "password") } },
            company.list(), &target.author);
        nlohmann::json changed = *m_store.read(maps, mapsId, company.list());
        // Every user of the company receives it: only what anyone may read.
        gate::mask(Caller::anyone(), m_store.kinds(), *maps.kind, changed);
        m_events.publish(tenant, 1004,
            { { "action", action }, { "type", 2 }, { "entity", { { "distinct", std::move(changed) } } } });
    } else if (type == "Fourkites" || type == "Macropoint") {
        const bool fourkites = type == "Fourkites";
        setServiceEnabled(tenant, fourkites ? "fourkites" : "macropoint",
            fourkites ? "FourkitesEnabled" : "MacropointEnabled", active);
        m_events.publish(tenant, 1004,
            { { "action", action }, { "type", fourkites ? 7 : 9 },
                { "entity",
                    { { "distinct", { { "id", account.value("id", 0) }, { "active", active } } } } } });
    }
}

void IntegrationRoutes::setServiceEnabled(
    const std::string &tenantId, const char *service, const char *setting, bool on)
{
    Database &db = m_store.database();
    auto guard = db.lock();
    auto read = db.prepare("SELECT settings FROM tenants WHERE id = ?1");
    read.bindAll(tenantId);
    if (!read.step())
        return;
    nlohmann::json settings = nlohmann::json::parse(read.text(0), nullptr, false);
    if (!settings.is_object())
        return;
    settings["servicesEnabled"][service] = on;
    // The company setting of the same switch, which orders' tracking paths read.
    nlohmann::json &config = settings["config"];
    if (!config.is_array())
        config = nlohmann::json::array();
    bool found = false;
    for (auto &entry : config)
        if (entry.is_object() && entry.value("name", std::string()) == setting) {
            entry["value"] = on ? "1" : "0";
            found = true;
        }
    if (!found)
        config.push_back({ { "name", setting }, { "value", on ? "1" : "0" }, { "companyId", nullptr } });
    db.prepare("UPDATE tenants SET settings = ?2 WHERE id = ?1").bindAll(tenantId, settings.dump()).run();
}

void IntegrationRoutes::saveApiKey(
    const RecordTarget &target, std::int64_t id, nlohmann::json body, httplib::Response &res)
{
    const bool creating = id == 0;
    requireText(body, "name", creating);
    if (const auto it = body.find("type"); it != body.end() && *it != "Read" && *it != "Write")
        throw HttpError::badRequest("\"type\" must be Read or Write.");
    if (const auto it = body.find("service"); it != body.end() && *it != "ApiV1" && *it != "IFTTT")
        throw HttpError::badRequest("\"service\" must be ApiV1 or IFTTT.");
    checkFlag(body, "active");
    // The key and its use are the service's own.
    body.erase("apiKey");
    body.erase("lastUsed");
    body.erase("lastUsedDate");
    body.erase("id");
    if (creating) {
        static constexpr char hex[] = "0123456789abcdef";
        std::string key;
        for (const unsigned char byte : crypto::randomBytes(32)) {
            key += hex[byte >> 4];
            key += hex[byte & 15];
        }
        body["apiKey"] = key;
    }
    const auto company = m_companies.of(target.scope.tenantId);
    nlohmann::json saved;
    m_store.transaction([&] {
        if (creating)
            id = m_store.create(target.scope, body, company.list(), &target.author);
        else
            m_store.update(target.scope, id, body, company.list(), &target.author);
        const auto record = m_store.read(target.scope, id, company.list());
        if (!record)
            throw HttpError::notFound("No api-keys record " + std::to_string(id) + ".");
        saved = *record;
    });
    sendJson(res, creating ? 201 : 200, saved);
}

RecordRoutes::Extension IntegrationRoutes::answer()
{
    return [this](const Session &, const RecordTarget &target, const httplib::Request &req,
               httplib::Response &res) {
        const std::string &path = target.scope.kind->path;
        if (!target.ownerPath.empty()
            || (path != "edi-providers" && path != "edi-partnerships" && path != "service-providers"
                && path != "api-keys"))
            return false;
        const bool creating = req.method == "POST" && target.rest.empty();
        const std::int64_t id = target.rest.size() == 1 ? RecordRoutes::parseId(target.rest[0]) : 0;
        const bool updating = id && (req.method == "PUT" || req.method == "PATCH");
        if (!creating && !updating)
            return false;
        nlohmann::json body = integrationBodyObject(req);
        if (path == "service-providers") {
            saveServiceProvider(target, id, body, res);
            return true;
        }
        if (path == "api-keys") {
            saveApiKey(target, id, std::move(body), res);
            return true;
        }
        if (path == "edi-providers")
            checkEdiProvider(target, body, creating);
        else
            checkEdiPartnership(target, body, creating);
        return false; // the record routes store it
    };
}

std::vector<RecordShape> IntegrationRoutes::shapes()
{
    const RecordRoutes::Extension a = answer();
    // Kept in Preferences, which only an administrator opens.
    std::vector<RecordShape> shapes;
    for (const std::string kind : { "edi-providers", "edi-partnerships", "service-providers", "api-keys" }) {
        shapes.push_back({ "POST", kind, ShapeRights::administrator(), a });
        shapes.push_back({ "PUT", kind + "/:id", ShapeRights::administrator(), a });
        shapes.push_back({ "PATCH", kind + "/:id", ShapeRights::administrator(), a });
    }
    return shapes;
}

} // namespace localserver
