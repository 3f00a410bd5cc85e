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
//
// "user" names the sign-in account ("id", 0 for the service's own staff) and
// the account's staff user record in the company ("userRecordId", 0 for
// none): the record is what the company's users list holds, so it is what a
// field that picks one of those users (an order's coordinator, who entered
// it) stores for the signed-in user.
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
    // The staff user record of a sign-in account in the company (0: none);
    // without it, none.
    using StaffRecord = std::function<std::int64_t(const std::string &tenantId, std::int64_t accountId)>;
    void setStaffRecords(StaffRecord records) { m_staff = std::move(records); }

    nlohmann::json build(
        const User &user, const Tenant &tenant, const TokenPair &tokens, const std::string &ipAddress) const;

    static nlohmann::json tenantRow(const Tenant &tenant); // a row of "tenants"

private:
    const PacketCipher &m_cipher;
    std::string m_serverVersion;
    CompanyLists m_lists;
    EldAccounts m_eld;
    StaffRecord m_staff;
};

} // namespace localserver
