#pragma once

#include "tokens/TokenPair.h"

namespace httplib {
struct Request;
}

namespace localserver {

class TokenService;

// The rule every protected path follows: a valid, unexpired bearer token of a
// live session (else 401), and "X-Tenant-ID" naming that session's tenant
// (else 403). Throws HttpError; answers the session otherwise.
class Authenticator
{
public:
    explicit Authenticator(const TokenService &tokens)
        : m_tokens(tokens)
    { }

    Session authenticate(const httplib::Request &req) const;

private:
    const TokenService &m_tokens;
};

} // namespace localserver
