#include "integrations/ServiceProviderKindRules.h"

#include "database/Database.h"
#include "events/EventBus.h"
#include "gate/Gate.h"
#include "http/HttpError.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace localserver {
namespace {

constexpr std::array<std::string_view, 10> serviceProviderRulesTypes { "None", "MoneyCode", "Maps", "Twilio",
    "Carrier411", "RtsPro", "Transflo", "Fourkites", "Driveroo", "Macropoint" };
constexpr std::array<std::string_view, 3> serviceProviderRulesRoutings { "Practical", "Shortest", "Fastest" };
// The members a type's settings are sent by; they are kept under "additionalData".
constexpr std::array<const char *, 11> serviceProviderRulesSettings { "accountPhone", "accountSid",
    "highwayOnly", "avoidHighways", "avoidTolls", "closeBorders", "routingType", "provider",
    "inspectionsFeedUuid", "workOrderFeedUuid", "partnerMacropointId" };

template<std::size_t N>
int serviceProviderRulesIndexOf(const std::array<std::string_view, N> &keys, const nlohmann::json &value)
{
    if (!value.is_string())
        return -1;
    const auto it = std::find(keys.begin(), keys.end(), value.get<std::string>());
    return it == keys.end() ? -1 : int(it - keys.begin());
}

std::string serviceProviderRulesTextOf(const nlohmann::json &body, const char *member)
{
    const auto it = body.find(member);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool serviceProviderRulesFlagOf(const nlohmann::json &body, const char *member, bool otherwise = false)
{
    const auto it = body.find(member);
    return it != body.end() && it->is_boolean() ? it->get<bool>() : otherwise;
}

// The members a type keeps under "additionalData", each with its domain.
enum class ServiceProviderSetting { Text, Flag, Routing, MapsProvider };
struct ServiceProviderMember
{
    std::string_view type;
    const char *name;
    ServiceProviderSetting domain;
};
constexpr std::array<ServiceProviderMember, 11> serviceProviderRulesMembers { {
    { "Twilio", "phoneNumber", ServiceProviderSetting::Text },
    { "Twilio", "accountSid", ServiceProviderSetting::Text },
    { "Maps", "mapsHighwayOnly", ServiceProviderSetting::Flag },
    { "Maps", "mapsAvoidHighways", ServiceProviderSetting::Flag },
    { "Maps", "mapsAvoidTolls", ServiceProviderSetting::Flag },
    { "Maps", "mapsCloseBorders", ServiceProviderSetting::Flag },
    { "Maps", "mapsRoutingType", ServiceProviderSetting::Routing },
    { "Maps", "mapsProvider", ServiceProviderSetting::MapsProvider },
    { "Driveroo", "inspectionsFeedUuid", ServiceProviderSetting::Text },
    { "Driveroo", "workOrderFeedUuid", ServiceProviderSetting::Text },
    { "Macropoint", "partnerMacropointId", ServiceProviderSetting::Text },
} };

// What a value of the domain must be; empty when it is one.
std::string serviceProviderRulesMisfit(ServiceProviderSetting domain, const nlohmann::json &value)
{
    switch (domain) {
    case ServiceProviderSetting::Text:
        return value.is_string() && value.get_ref<const std::string &>().size() <= 256 ? "" : "a text";
    case ServiceProviderSetting::Flag:
        return value.is_boolean() ? "" : "true or false";
    case ServiceProviderSetting::Routing:
        return value.is_number_integer() && value.get<std::int64_t>() >= 0
                && value.get<std::int64_t>() < std::int64_t(serviceProviderRulesRoutings.size())
            ? ""
            : "0 (Practical), 1 (Shortest) or 2 (Fastest)";
    case ServiceProviderSetting::MapsProvider:
        return value == "google" || value == "trimble" ? "" : "google or trimble";
    }
    return "";
}

// The settings an account of the type holds, read by their domains: a
// stored value outside its domain (or of another type) reads as absent.
nlohmann::json serviceProviderRulesKept(std::string_view type, const nlohmann::json &stored)
{
    nlohmann::json kept = nlohmann::json::object();
    if (!stored.is_object())
        return kept;
    for (const ServiceProviderMember &member : serviceProviderRulesMembers)
        if (member.type == type)
            if (const auto it = stored.find(member.name);
                it != stored.end() && serviceProviderRulesMisfit(member.domain, *it).empty())
                kept[member.name] = *it;
    return kept;
}

// The settings a body sends whole ("additionalData"), each checked by its
// domain: 400 naming the member that is none of the type's or outside its
// domain. What the account holds, sent back as read, is no change.
nlohmann::json serviceProviderRulesSent(
    std::string_view type, const nlohmann::json &sent, const nlohmann::json &stored)
{
    if (sent.is_null() || sent == stored)
        return nlohmann::json::object();
    if (!sent.is_object())
        throw HttpError::badRequest(
            "The member \"additionalData\" must be an object of the account's settings.");
    nlohmann::json taken = nlohmann::json::object();
    for (auto it = sent.begin(); it != sent.end(); ++it) {
        if (stored.is_object() && stored.contains(it.key()) && stored[it.key()] == it.value())
            continue;
        const auto member
            = std::find_if(serviceProviderRulesMembers.begin(), serviceProviderRulesMembers.end(),
                [&](const ServiceProviderMember &m) { return m.type == type && it.key() == m.name; });
        if (member == serviceProviderRulesMembers.end())
            throw HttpError::badRequest("The member \"additionalData." + it.key() + "\" is no setting of a "
                + std::string(type) + " account.");
        if (const std::string misfit = serviceProviderRulesMisfit(member->domain, it.value());
            !misfit.empty())
            throw HttpError::badRequest(
                "The member \"additionalData." + it.key() + "\" must be " + misfit + ".");
        taken[it.key()] = it.value();
    }
    return taken;
}

void serviceProviderRulesEnable(
    RecordStore &store, const std::string &tenantId, const char *service, const char *setting, bool on)
{
    Database &db = store.database();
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

} // namespace

void ServiceProviderKindRules::check(KindWrite &write)
{
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    nlohmann::json &body = write.body;
    const int type = serviceProviderRulesIndexOf(serviceProviderRulesTypes, write.valueOf("type"));
    if (type < 0)
        throw HttpError::badRequest("\"type\" must be the key of a service provider type.");
    for (const char *flag :
        { "sandbox", "active", "highwayOnly", "avoidHighways", "avoidTolls", "closeBorders" })
        if (const auto it = body.find(flag); it != body.end() && !it->is_boolean())
            throw HttpError::badRequest(std::string("\"") + flag + "\" must be true or false.");
    for (const char *member : { "login", "password", "accountPhone", "accountSid", "inspectionsFeedUuid",
             "workOrderFeedUuid", "partnerMacropointId", "provider" })
        if (const auto it = body.find(member); it != body.end() && !it->is_string() && !it->is_null())
            throw HttpError::badRequest(std::string("\"") + member + "\" must be a text.");

    // The settings the account holds (read by their domains), with those
    // the body sends whole over them, for a member the body leaves out.
    const std::string_view typeKey = serviceProviderRulesTypes[std::size_t(type)];
    const nlohmann::json held = write.stored.is_object()
        ? write.stored.value("additionalData", nlohmann::json())
        : nlohmann::json();
    nlohmann::json kept = serviceProviderRulesKept(typeKey, held);
    if (const auto sent = body.find("additionalData"); sent != body.end())
        kept.update(serviceProviderRulesSent(typeKey, *sent, held));
    const auto text = [&](const char *member, const char *answered) {
        return body.contains(member) ? serviceProviderRulesTextOf(body, member)
                                     : kept.value(answered, std::string());
    };
    const auto flag = [&](const char *member, const char *answered) {
        return body.contains(member) ? serviceProviderRulesFlagOf(body, member) : kept.value(answered, false);
    };
    nlohmann::json extra = nlohmann::json::object();
    if (typeKey == "Twilio") {
        extra = { { "phoneNumber", text("accountPhone", "phoneNumber") },
            { "accountSid", text("accountSid", "accountSid") } };
    } else if (typeKey == "Maps") {
        int routing = kept.value("mapsRoutingType", 0);
        if (body.contains("routingType")) {
            routing = serviceProviderRulesIndexOf(serviceProviderRulesRoutings, body["routingType"]);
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
    for (const char *member : serviceProviderRulesSettings)
        body.erase(member);
    body["type"] = std::string(typeKey);
    body["additionalData"] = std::move(extra);
    // The sign-in is a text: one left out of a new account is empty.
    for (const char *member : { "login", "password" })
        if (const auto it = body.find(member); it != body.end() ? it->is_null() : write.creating())
            body[member] = std::string();
}

void ServiceProviderKindRules::stored(const KindWrite &write)
{
    if (write.removing() || !write.runs(KindRule::Figures))
        return;
    RecordStore &store = write.store;
    const auto account = store.read(write.scope, write.id, write.context);
    if (!account)
        return;
    const std::string type = serviceProviderRulesTextOf(*account, "type");
    const bool active = serviceProviderRulesFlagOf(*account, "active");
    const std::string action = write.creating() ? "create" : "update";
    const std::string tenant = write.scope.tenantId;
    nlohmann::json event;
    if (type == "Maps" && active) {
        const nlohmann::json extra = account->value("additionalData", nlohmann::json::object());
        const ListScope maps { store.kinds().find("service-providers/maps"), tenant, {}, 0 };
        const std::int64_t mapsId = store.singletonId(maps, write.context);
        const int routing = extra.is_object() ? extra.value("mapsRoutingType", 0) : 0;
        const auto setting = [&](const char *name, bool otherwise) {
            return extra.is_object() ? extra.value(name, otherwise) : otherwise;
        };
        store.update(maps, mapsId,
            { { "provider",
                  extra.is_object() ? extra.value("mapsProvider", std::string("google")) : "google" },
                { "avoidTolls", setting("mapsAvoidTolls", false) },
                { "avoidHighways", setting("mapsAvoidHighways", false) },
                { "highwayOnly", setting("mapsHighwayOnly", false) },
                { "closeBorders", setting("mapsCloseBorders", false) },
                { "routingType",
                    std::string(serviceProviderRulesRoutings[std::size_t(std::clamp(routing, 0, 2))]) },
                { "password", serviceProviderRulesTextOf(*account, "password") } },
            write.context, &write.author);
        nlohmann::json changed = *store.read(maps, mapsId, write.context);
        // Every user of the company receives it: only what anyone may read.
        gate::mask(Caller::anyone(), store.kinds(), *maps.kind, changed);
        event = { { "action", action }, { "type", 2 }, { "entity", { { "distinct", std::move(changed) } } } };
    } else if (type == "Fourkites" || type == "Macropoint") {
        const bool fourkites = type == "Fourkites";
        serviceProviderRulesEnable(store, tenant, fourkites ? "fourkites" : "macropoint",
            fourkites ? "FourkitesEnabled" : "MacropointEnabled", active);
        event = { { "action", action }, { "type", fourkites ? 7 : 9 },
            { "entity", { { "distinct", { { "id", write.id }, { "active", active } } } } } };
    }
    if (event.is_null() || !write.runs(KindRule::Events))
        return;
    EventBus &events = m_events;
    // Announced once stored.
    store.afterCommit([&events, tenant, event]() { events.publish(tenant, 1004, event); });
}

} // namespace localserver
