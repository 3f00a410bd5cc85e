#include "tokens/TokenService.h"

#include "auth/AccountStore.h"
#include "database/Database.h"
#include "util/Clock.h"
#include "util/Crypto.h"

namespace localserver {

TokenService::TokenService(Database &db, const Clock &clock, const AccountStore &accounts,
    std::string signingSecret, std::chrono::seconds accessLifetime)
    : m_db(db)
    , m_clock(clock)
    , m_accounts(accounts)
    , m_jwt(std::move(signingSecret))
    , m_accessLifetime(accessLifetime)
{ }

std::string TokenService::accessToken(const Session &session) const
{
    const auto tenant = m_accounts.tenant(session.tenantId);
    const auto membership = m_accounts.membership(session.userId, session.tenantId);
    const nlohmann::json settings = tenant ? tenant->settings : nlohmann::json::object();
    const std::int64_t now = m_clock.nowSeconds();
    const nlohmann::json claims = {
        { "sub", std::to_string(session.userId) },
        { "userId", session.userId },
        { "tenantId", session.tenantId },
        { "sid", session.id },
        { "userType", membership ? membership->userType : 0 },
        { "userRights", membership ? membership->rights : std::string() },
        { "customerParseEnable", settings.value("customerParseEnable", false) },
        { "smsEnabled", settings.value("smsEnabled", false) },
        { "emailEnabled", settings.value("emailEnabled", false) },
        { "iat", now },
        { "exp", now + m_accessLifetime.count() },
        { "jti", crypto::randomToken(12) },
    };
    return m_jwt.sign(claims);
}

TokenPair TokenService::issue(const Session &session, std::string &newRefreshHash)
{
    TokenPair pair;
    pair.accessToken = accessToken(session);
    pair.refreshToken = crypto::randomToken(32);
    pair.expiresIn = m_accessLifetime.count();
    newRefreshHash = crypto::sha256(pair.refreshToken);
    const std::int64_t now = m_clock.nowSeconds();
    auto guard = m_db.lock();
    m_db.prepare("INSERT INTO refresh_tokens (token_hash, session_id, created_at, expires_at) "
                 "VALUES (?1, ?2, ?3, ?4)")
        .bindBlob(1, newRefreshHash)
        .bind(2, session.id)
        .bind(3, now)
        .bind(4, now + refreshLifetime.count())
        .run();
    return pair;
}

TokenPair TokenService::openSession(std::int64_t userId, const std::string &tenantId)
{
    const Session session { crypto::randomToken(18), userId, tenantId };
    return m_db.transaction([&] {
        m_db.prepare("INSERT INTO sessions (id, user_id, tenant_id, created_at) VALUES (?1, ?2, ?3, ?4)")
            .bindAll(session.id, userId, tenantId, m_clock.nowSeconds())
            .run();
        std::string hash;
        return issue(session, hash);
    });
}

std::variant<TokenPair, std::string> TokenService::refresh(
    std::string_view refreshToken, std::string_view idempotencyKey)
{
    const std::string hash = crypto::sha256(refreshToken);
    const std::string replayKey = hash + '\n' + std::string(idempotencyKey);
    const std::int64_t now = m_clock.nowSeconds();

    std::lock_guard rotation(m_refreshMutex);
    std::erase_if(m_replays, [now](const auto &entry) { return entry.second.expiresAt <= now; });

    return m_db.transaction([&]() -> std::variant<TokenPair, std::string> {
        auto s = m_db.prepare("SELECT r.session_id, r.expires_at, r.used_at, r.idempotency_key, "
                              "r.successor_hash, s.user_id, s.tenant_id, s.revoked_at "
                              "FROM refresh_tokens r JOIN sessions s ON s.id = r.session_id "
                              "WHERE r.token_hash = ?1");
        s.bindBlob(1, hash);
        if (refreshToken.empty() || !s.step())
            return std::string("The refresh token is not valid.");
        const Session session { s.text(0), s.integer(5), s.text(6) };
        if (!s.isNull(7))
            return std::string("The session has ended. Please sign in again.");
        if (s.integer(1) <= now)
            return std::string("The refresh token has expired. Please sign in again.");
        if (!s.isNull(2)) {
            // Already rotated: only the retry of that very refresh gets its
            // answer again, and only while that answer's token is unused.
            const bool sameKey = !idempotencyKey.empty() && !s.isNull(3) && s.text(3) == idempotencyKey;
            const auto replay = m_replays.find(replayKey);
            if (sameKey && replay != m_replays.end()) {
                auto successor = m_db.prepare("SELECT used_at FROM refresh_tokens WHERE token_hash = ?1");
                successor.bindBlob(1, s.blob(4));
                if (successor.step() && successor.isNull(0))
                    return replay->second.pair;
            }
            return std::string("The refresh token has already been used.");
        }
        const auto member = m_accounts.membership(session.userId, session.tenantId);
        if (!member)
            return std::string("The account no longer belongs to this company.");
        if (!member->active)
            return std::string(inactiveMemberMessage);

        std::string successorHash;
        TokenPair pair = issue(session, successorHash);
        m_db.prepare("UPDATE refresh_tokens SET used_at = ?2, idempotency_key = ?3, successor_hash = ?4 "
                     "WHERE token_hash = ?1")
            .bindBlob(1, hash)
            .bind(2, now)
            .bind(3, idempotencyKey.empty() ? std::optional<std::string>() : std::string(idempotencyKey))
            .bindBlob(4, successorHash)
            .run();
        if (!idempotencyKey.empty())
            m_replays[replayKey] = Replay { pair, now + replayWindow.count() };
        return pair;
    });
}

std::variant<Session, std::string> TokenService::verifyAccess(std::string_view accessToken) const
{
    const auto claims = m_jwt.verify(accessToken);
    if (!claims)
        return std::string("The access token is not valid.");
    const auto exp = claims->find("exp");
    const auto sid = claims->find("sid");
    const auto userId = claims->find("userId");
    const auto tenantId = claims->find("tenantId");
    if (exp == claims->end() || !exp->is_number_integer() || sid == claims->end() || !sid->is_string()
        || userId == claims->end() || !userId->is_number_integer() || tenantId == claims->end()
        || !tenantId->is_string())
        return std::string("The access token is not valid.");
    if (exp->get<std::int64_t>() <= m_clock.nowSeconds())
        return std::string("The access token has expired.");
    Session session { sid->get<std::string>(), userId->get<std::int64_t>(), tenantId->get<std::string>() };
    if (!sessionLive(session.id))
        return std::string("The session has ended. Please sign in again.");
    return session;
}

bool TokenService::sessionLive(std::string_view sessionId) const
{
    auto guard = m_db.lock();
    auto s = m_db.prepare("SELECT 1 FROM sessions s JOIN memberships m ON m.user_id = s.user_id "
                          "AND m.tenant_id = s.tenant_id AND m.active = 1 WHERE s.id = ?1 AND s.revoked_at IS NULL");
    s.bind(1, sessionId);
    return s.step();
}

std::optional<Session> TokenService::sessionOfRefreshToken(std::string_view refreshToken) const
{
    auto guard = m_db.lock();
    auto s = m_db.prepare("SELECT s.id, s.user_id, s.tenant_id FROM refresh_tokens r "
                          "JOIN sessions s ON s.id = r.session_id WHERE r.token_hash = ?1");
    s.bindBlob(1, crypto::sha256(refreshToken));
    if (!s.step())
        return std::nullopt;
    return Session { s.text(0), s.integer(1), s.text(2) };
}

void TokenService::revokeSession(std::string_view sessionId)
{
    auto guard = m_db.lock();
    m_db.prepare("UPDATE sessions SET revoked_at = ?2 WHERE id = ?1 AND revoked_at IS NULL")
        .bindAll(sessionId, m_clock.nowSeconds())
        .run();
}

void TokenService::revokeUserSessions(std::int64_t userId)
{
    auto guard = m_db.lock();
    m_db.prepare("UPDATE sessions SET revoked_at = ?2 WHERE user_id = ?1 AND revoked_at IS NULL")
        .bindAll(userId, m_clock.nowSeconds())
        .run();
}

} // namespace localserver
