#include "eld/EldAccountRules.h"

#include "eld/EldAccountRoutes.h"
#include "events/EventBus.h"
#include "http/HttpError.h"
#include "orders/OrderJson.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace localserver {
namespace {

constexpr int eldProvidersChanged = 1006;

constexpr std::array<std::string_view, 6> eldRulesProviders { "ELD", "Motive", "Samsara", "TrackEnsure",
    "AlfaELD", "SwiftELD" };
constexpr std::array<std::string_view, 2> eldRulesDocumentMatches { "LoadNumber", "OrderID" };
constexpr std::array<std::string_view, 2> eldRulesDriverMatches { "PhoneNumber", "DriverLicense" };
constexpr std::array<std::string_view, 2> eldRulesTruckMatches { "UnitNumber", "PlateAndState" };

// A value the record already holds passes whatever it is: a client that
// could not read it sends it back as it came.
template<std::size_t N>
void eldRulesCheckKey(const std::array<std::string_view, N> &keys, const nlohmann::json &body,
    const nlohmann::json &stored, const char *name, bool required)
{
    const auto it = body.find(name);
    const bool held = stored.is_object() && stored.contains(name);
    if (it == body.end()) {
        if (required && !held)
            throw HttpError::badRequest(std::string("\"") + name + "\" is required.");
        return;
    }
    if (it->is_string() && std::find(keys.begin(), keys.end(), it->get<std::string>()) != keys.end())
        return;
    if (held && stored[name] == *it)
        return;
    throw HttpError::badRequest(std::string("\"") + name + "\" must be one of its key names.");
}

std::string eldRulesText(const nlohmann::json &record, const char *member)
{
    const auto it = record.find(member);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool eldRulesActive(const nlohmann::json &record)
{
    const auto it = record.find("active");
    return it == record.end() || !it->is_boolean() || it->get<bool>();
}

} // namespace

void EldAccountRules::check(KindWrite &write)
{
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    nlohmann::json &body = write.body;
    const nlohmann::json &stored = write.stored;
    body.erase("loggedIn");
    eldRulesCheckKey(eldRulesProviders, body, stored, "provider", true);
    eldRulesCheckKey(eldRulesDocumentMatches, body, stored, "matchDocumentBy", false);
    eldRulesCheckKey(eldRulesDriverMatches, body, stored, "matchDriverBy", false);
    eldRulesCheckKey(eldRulesTruckMatches, body, stored, "matchTruckBy", false);
    if (const auto it = body.find("companyId"); it != body.end() && !it->is_null()) {
        const std::int64_t company = orderjson::idOf(*it);
        const ListScope companies { &write.store.kinds().get("companies"), write.scope.tenantId, {}, 0 };
        if (!company || !write.store.exists(companies, company))
            throw HttpError::badRequest("\"companyId\" must name a company.");
    }
    if (eldRulesText(body.contains("provider") ? body : stored, "provider") != "Motive")
        body["loggedIn"] = false;
}

void EldAccountRules::stored(const KindWrite &write)
{
    if (!write.runs(KindRule::Events))
        return;
    const char *action = write.creating() ? "create" : write.removing() ? "delete" : "update";
    nlohmann::json record = write.stored;
    if (!write.removing())
        if (auto now = write.store.read(write.scope, write.id, write.context))
            record = std::move(*now);
    nlohmann::json data = { { "provider", eldRulesText(record, "provider") }, { "action", action },
        { "id", write.id }, { "name", eldRulesText(record, "name") }, { "active", eldRulesActive(record) } };
    // An account moved off the ELD provider is, for the lists of ELD accounts
    // (the client's ELD menu), an ELD account switched off: that goes first,
    // then the update of what the account is now.
    nlohmann::json leftEld;
    if (!write.creating() && !write.removing() && eldRulesText(write.stored, "provider") == "ELD"
        && data["provider"] != "ELD")
        leftEld = { { "provider", "ELD" }, { "action", "update" }, { "id", write.id },
            { "name", data["name"] }, { "active", false } };
    RecordStore &store = write.store;
    EventBus &events = m_events;
    const std::string tenant = write.scope.tenantId;
    // Announced once stored, with the count of what is stored then.
    store.afterCommit([&store, &events, tenant, data, leftEld]() mutable {
        const int activeCount = EldAccountRoutes::activeCount(store, tenant);
        if (leftEld.is_object()) {
            leftEld["activeCount"] = activeCount;
            events.publish(tenant, eldProvidersChanged, leftEld);
        }
        data["activeCount"] = activeCount;
        events.publish(tenant, eldProvidersChanged, data);
    });
}

} // namespace localserver
