#pragma once

#include "auth/Account.h"
#include "tokens/TokenPair.h"

#include <nlohmann/json.hpp>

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

    nlohmann::json build(
        const User &user, const Tenant &tenant, const TokenPair &tokens, const std::string &ipAddress) const;

    static nlohmann::json tenantRow(const Tenant &tenant); // a row of "tenants"

private:
    const PacketCipher &m_cipher;
    std::string m_serverVersion;
};

} // namespace localserver
