#pragma once

#include "tokens/TokenPair.h"

namespace httplib {
struct Request;
}

namespace localserver {

class AccountStore;
class TokenService;

// The rule every protected path follows: a valid, unexpired bearer token of a
// live session (else 401), and "X-Tenant-ID" naming that session's tenant
// (else 403). A login that must still confirm changed policies is answered
// only on the confirmation's path and signing out (403 with
// policiesConsentPending otherwise), whatever right it holds. Throws
// HttpError; answers the session otherwise.
class Authenticator
{
public:
    Authenticator(const TokenService &tokens, const AccountStore &accounts)
        : m_tokens(tokens)
        , m_accounts(accounts)
    { }

    static constexpr const char *policiesConsentPending
        = "Accept the changed terms and privacy policy before you go on.";

    Session authenticate(const httplib::Request &req) const;

private:
    const TokenService &m_tokens;
    const AccountStore &m_accounts;
};

} // namespace localserver
