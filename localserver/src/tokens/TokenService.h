#pragma once

#include "tokens/Jwt.h"
#include "tokens/TokenPair.h"

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace localserver {

class AccountStore;
class Clock;
class Database;

// Sessions and their tokens. A sign-in opens a session; its access tokens are
// HS256 JWTs naming the session, and its refresh tokens rotate: each one is
// good for one refresh, which answers a new pair. A refresh repeated with the
// same "Idempotency-Key" (its answer was lost) answers the same pair again,
// as long as that pair's refresh token has not been used. Only hashes of
// refresh tokens are stored.
class TokenService
{
public:
    static constexpr std::chrono::seconds refreshLifetime { 30 * 24 * 3600 };
    static constexpr std::chrono::seconds replayWindow { 15 * 60 };
    static constexpr std::size_t maximumIdempotencyKeyLength = 200;
    // Why a member whose staff user record is inactive is signed out and
    // refused at sign-in.
    static constexpr std::string_view inactiveMemberMessage
        = "Your user in this company is inactive; ask the company's administrator to make it active again.";

    TokenService(Database &db, const Clock &clock, const AccountStore &accounts, std::string signingSecret,
        std::chrono::seconds accessLifetime);

    TokenPair openSession(std::int64_t userId, const std::string &tenantId);

    // A new pair, or the reason the refresh token is refused (answered as 401).
    std::variant<TokenPair, std::string> refresh(
        std::string_view refreshToken, std::string_view idempotencyKey);

    // The session of a valid access token, or the reason it is refused.
    std::variant<Session, std::string> verifyAccess(std::string_view accessToken) const;
    bool sessionLive(std::string_view sessionId) const;
    std::optional<Session> sessionOfRefreshToken(std::string_view refreshToken) const;

    void revokeSession(std::string_view sessionId);
    void revokeUserSessions(std::int64_t userId);

private:
    struct Replay
    {
        TokenPair pair;
        std::int64_t expiresAt;
    };

    TokenPair issue(const Session &session, std::string &newRefreshHash);
    std::string accessToken(const Session &session) const;

    Database &m_db;
    const Clock &m_clock;
    const AccountStore &m_accounts;
    Jwt m_jwt;
    std::chrono::seconds m_accessLifetime;

    std::mutex m_refreshMutex;               // one rotation at a time
    std::map<std::string, Replay> m_replays; // refresh-token hash + key -> answered pair
};

} // namespace localserver
