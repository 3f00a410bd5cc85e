#pragma once

namespace localserver {

class Api;
class TokenService;

// "auth/refresh-token" (open: the refresh token is the credential) and
// "auth/logout" (ends the session of the bearer and of the refresh token sent).
class TokenRoutes
{
public:
    explicit TokenRoutes(TokenService &tokens)
        : m_tokens(tokens)
    { }

    void registerOn(Api &api);

private:
    TokenService &m_tokens;
};

} // namespace localserver
