/*
 * Builds the JSON body of a successful sign-in from the account, the company's settings and a
 * token pair opened beforehand. Where a callback is set (lists, ELD accounts, staff records) its
 * answer replaces what the settings say; otherwise the settings or a fixed default fill the field,
 * so each key is present in every reply.
 */
#include "auth/LoginReply.h"

#include <algorithm>

#include "packet/PacketCipher.h"
#include "users/StaffAccounts.h"

namespace localserver {
namespace {
nlohmann::json arrayOr(const nlohmann::json &settings, const char *key)
{
    // A missing key and a value of another type both give an empty array, so the client can loop
    // over the result without a check.
    const auto it = settings.find(key);
    return it != settings.end() && it->is_array() ? *it : nlohmann::json::array();
}
} // namespace

nlohmann::json LoginReply::tenantRow(const Tenant &tenant)
{
    return { { "id", tenant.id }, { "name", tenant.name }, { "mcNumber", tenant.mcNumber },
        { "dotNumber", tenant.dotNumber } };
}

nlohmann::json LoginReply::build(
    const User &user, const Tenant &tenant, const TokenPair &tokens, const std::string &ipAddress) const
{
    const nlohmann::json &s = tenant.settings;

    nlohmann::json services
        = { { "fourkites", false }, { "macropoint", false }, { "wexCapital", false }, { "eld", false } };
    // Only the four names listed above are read; another name in the settings does not reach the
    // client.
    if (const auto it = s.find("servicesEnabled"); it != s.end() && it->is_object())
        for (auto &[key, value] : services.items())
            value = it->value(key, false);
    nlohmann::json portals = arrayOr(s, "gpsTabView");
    // The callback overrides both the portal list and the "eld" flag from the settings; an
    // activeCount of 0 switches the flag off even if the settings had it on.
    if (m_eld) {
        const nlohmann::json eld = m_eld(tenant.id);
        portals = eld.value("gpsTabView", nlohmann::json::array());
        services["eld"] = eld.value("activeCount", 0) > 0;
    }

    nlohmann::json analytics = { { "measurementId", "" }, { "apiSecret", "" } };
    if (const auto it = s.find("googleAnalytics"); it != s.end() && it->is_object()) {
        analytics["measurementId"] = it->value("measurementId", "");
        const std::string secret = it->value("apiSecret", "");
        // An empty secret stays an empty string instead of becoming ciphertext, so the client can
        // still tell that none is set.
        if (!secret.empty())
            analytics["apiSecret"] = m_cipher.encryptToBase64(secret);
    }

    // The service's own staff sign in to a company as user 0.
    const bool staff = StaffAccounts::namesServiceStaff(s, user.email);

    // Looked up by the real account id, also for service staff whose "id" goes out as 0.
    const std::int64_t record = m_staff ? m_staff(tenant.id, user.id) : 0;

    return {
        { "user",
            { { "id", staff ? std::int64_t(0) : user.id }, { "userRecordId", record },
                { "email", user.email }, { "firstName", user.firstName }, { "lastName", user.lastName },
                { "ipAddress", ipAddress } } },
        { "token", tokens.toJson() },
        { "config", arrayOr(s, "config") },
        { "timezone", s.value("timezone", "America/Chicago") },
        { "tenant", tenant.id },
        { "serverVersion", m_serverVersion },
        { "servicesEnabled", services },
        { "googleAnalytics", analytics },
        { "highlights", m_lists ? m_lists(tenant.id, "highlights") : arrayOr(s, "highlights") },
        { "widgets", m_lists ? m_lists(tenant.id, "widgets") : arrayOr(s, "widgets") },
        { "defaultEmailFrom", s.value("defaultEmailFrom", "") },
        { "gpsTabView", portals },
        { "policiesConsentRequired", !user.policiesAccepted },
    };
}

} // namespace localserver
