#pragma once

#include "auth/Account.h"
#include "tokens/TokenPair.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace localserver {

class PacketCipher;

// The body of a successful sign-in: the user, the token pair and what the
// client keeps about the company for the session (configuration list, time
// zone, tenant, server version, services, analytics, highlights, widgets,
// default sender, ELD portal views, whether policies need consent).
class LoginReply
{
public:
    LoginReply(const PacketCipher &cipher, std::string serverVersion)
        : m_cipher(cipher)
        , m_serverVersion(std::move(serverVersion))
    { }

    // Where the company's "highlights" and "widgets" lists come from (the
    // record store); without it, the tenant's settings.
    using CompanyLists
        = std::function<nlohmann::json(const std::string &tenantId, const std::string &kindPath)>;
    void setCompanyLists(CompanyLists lists) { m_lists = std::move(lists); }
    // The company's ELD accounts: {"gpsTabView": the active portal accounts
    // ({"id", "name"}), "activeCount": the active accounts of any provider};
    // without it, the tenant's settings.
    using EldAccounts = std::function<nlohmann::json(const std::string &tenantId)>;
    void setEldAccounts(EldAccounts accounts) { m_eld = std::move(accounts); }

    nlohmann::json build(
        const User &user, const Tenant &tenant, const TokenPair &tokens, const std::string &ipAddress) const;

    static nlohmann::json tenantRow(const Tenant &tenant); // a row of "tenants"

private:
    const PacketCipher &m_cipher;
    std::string m_serverVersion;
    CompanyLists m_lists;
    EldAccounts m_eld;
};

} // namespace localserver
