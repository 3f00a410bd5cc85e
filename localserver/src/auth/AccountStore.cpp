/*
 * Reads and writes users, tenants, memberships and the end of sessions through prepared
 * statements, holding the database lock for the length of a call. Lookups of a single row return
 * nullopt when nothing matches, and lists come back empty. Login addresses are checked and trimmed
 * on the way in and turned into a login key on the way to a search. Taking a member out of a
 * company, by switching him off or removing him, also revokes his sessions there. Some methods
 * call others while they hold the lock, so it must be one that the same thread can take again.
 */
#include "auth/AccountStore.h"

#include "auth/EmailAddress.h"
#include "database/Database.h"

namespace localserver {
namespace {
// The order is tied to the column numbers in readUser: id is 0, two_factor is 5, active is 8. A
// column added in the middle shifts those after it, so add at the end or renumber both.
constexpr const char *userColumns = "id, email, password_hash, first_name, last_name, two_factor, "
                                    "must_change_password, policies_accepted, active";

User readUser(const Statement &s)
{
    User u;
    u.id = s.integer(0);
    u.email = s.text(1);
    u.passwordHash = s.text(2);
    u.firstName = s.text(3);
    u.lastName = s.text(4);
    u.twoFactor = s.integer(5) != 0;
    u.mustChangePassword = s.integer(6) != 0;
    u.policiesAccepted = s.integer(7) != 0;
    u.active = s.integer(8) != 0;
    return u;
}

// Expects id, name, mc_number, dot_number and settings as columns 0 to 4. tenant() and tenantsOf()
// spell out their own SELECTs, and both must keep that order.
Tenant readTenant(const Statement &s)
{
    Tenant t;
    t.id = s.text(0);
    t.name = s.text(1);
    t.mcNumber = s.text(2);
    t.dotNumber = s.text(3);
    // With the last argument false, broken text gives a discarded value instead of an exception.
    // That value, like a valid "[]" or "null", is not an object and is replaced by {}, so callers
    // can look up settings by key.
    t.settings = nlohmann::json::parse(s.text(4), nullptr, false);
    if (!t.settings.is_object())
        t.settings = nlohmann::json::object();
    return t;
}
} // namespace

std::optional<User> AccountStore::userByEmail(std::string_view email) const
{
    // Declared before the statement so that it is destroyed after it: the statement is finished
    // with while the lock is still held. The other methods keep the same order.
    auto guard = m_db.lock();
    auto s = m_db.prepare(std::string("SELECT ") + userColumns + " FROM users WHERE email = ?1");
    // The search uses loginKey, while addUser and moveLogin store the trimmed address. The two
    // forms of one address have to compare equal in the email column, or its user could not be
    // found.
    s.bind(1, emailaddress::loginKey(email));
    if (!s.step())
        return std::nullopt;
    return readUser(s);
}

std::optional<User> AccountStore::userById(std::int64_t id) const
{
    auto guard = m_db.lock();
    auto s = m_db.prepare(std::string("SELECT ") + userColumns + " FROM users WHERE id = ?1");
    s.bind(1, id);
    if (!s.step())
        return std::nullopt;
    return readUser(s);
}

std::optional<Tenant> AccountStore::tenant(std::string_view id) const
{
    auto guard = m_db.lock();
    auto s = m_db.prepare("SELECT id, name, mc_number, dot_number, settings FROM tenants WHERE id = ?1");
    s.bind(1, id);
    if (!s.step())
        return std::nullopt;
    return readTenant(s);
}

std::vector<Tenant> AccountStore::tenantsOf(std::int64_t userId) const
{
    auto guard = m_db.lock();
    // Companies come in the order of the user's memberships, with the name deciding between equal
    // positions. The query does not look at the membership's active flag; membership() reports it.
    auto s = m_db.prepare("SELECT t.id, t.name, t.mc_number, t.dot_number, t.settings FROM tenants t "
                          "JOIN memberships m ON m.tenant_id = t.id WHERE m.user_id = ?1 "
                          "ORDER BY m.position, t.name");
    s.bind(1, userId);
    std::vector<Tenant> tenants;
    while (s.step())
        tenants.push_back(readTenant(s));
    return tenants;
}

std::optional<Membership> AccountStore::membership(std::int64_t userId, std::string_view tenantId) const
{
    auto guard = m_db.lock();
    auto s = m_db.prepare(
        "SELECT user_type, rights, active FROM memberships WHERE user_id = ?1 AND tenant_id = ?2");
    s.bindAll(userId, tenantId);
    if (!s.step())
        return std::nullopt;
    // A member who is switched off is still returned, with active false, so callers can tell him
    // from someone who has no membership at all.
    return Membership { userId, std::string(tenantId), int(s.integer(0)), s.text(1), s.integer(2) != 0 };
}

std::int64_t AccountStore::addUser(const User &u)
{
    // Comes ahead of the lock and the insert, so a refused address leaves the table untouched.
    emailaddress::requireNoControlCharacter(u.email);
    auto guard = m_db.lock();
    m_db.prepare("INSERT INTO users (email, password_hash, first_name, last_name, two_factor, "
                 "must_change_password, policies_accepted, active) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)")
        .bindAll(emailaddress::trimmed(u.email), u.passwordHash, u.firstName, u.lastName, u.twoFactor,
            u.mustChangePassword, u.policiesAccepted, u.active)
        .run();
    // Read under the same guard as the insert; otherwise another thread's insert could come
    // between and its id would be returned.
    return m_db.lastInsertRowId();
}

// Settings are stored as JSON text, which readTenant parses again. dump() throws on a string that
// is not valid UTF-8, and then no row is written.
void AccountStore::addTenant(const Tenant &t)
{
    auto guard = m_db.lock();
    m_db.prepare(
            "INSERT INTO tenants (id, name, mc_number, dot_number, settings) VALUES (?1, ?2, ?3, ?4, ?5)")
        .bindAll(t.id, t.name, t.mcNumber, t.dotNumber, t.settings.dump())
        .run();
}

// The position is the number of memberships the user already has: the first gets 0, the third gets
// 2. Positions are not closed up after a removal, so if 0 is removed from 0, 1, 2, the next one
// gets 2 again and tenantsOf orders that pair by name.
void AccountStore::addMembership(const Membership &m)
{
    auto guard = m_db.lock();
    m_db.prepare("INSERT INTO memberships (user_id, tenant_id, user_type, rights, position) VALUES "
                 "(?1, ?2, ?3, ?4, (SELECT COUNT(*) FROM memberships WHERE user_id = ?1))")
        .bindAll(m.userId, m.tenantId, m.userType, m.rights)
        .run();
}

void AccountStore::setPassword(std::int64_t userId, std::string_view hash, bool mustChange)
{
    auto guard = m_db.lock();
    m_db.prepare("UPDATE users SET password_hash = ?2, must_change_password = ?3 WHERE id = ?1")
        .bindAll(userId, hash, mustChange)
        .run();
}

void AccountStore::setPoliciesAccepted(std::int64_t userId)
{
    auto guard = m_db.lock();
    m_db.prepare("UPDATE users SET policies_accepted = 1 WHERE id = ?1").bind(1, userId).run();
}

// Address and password hash change in one statement, so the new address never stands beside the
// old hash. The mark for a forced password change is cleared along with them.
void AccountStore::moveLogin(std::int64_t userId, std::string_view email)
{
    emailaddress::requireNoControlCharacter(email);
    auto guard = m_db.lock();
    m_db.prepare("UPDATE users SET email = ?2, password_hash = '', must_change_password = 0 WHERE id = ?1")
        .bindAll(userId, emailaddress::trimmed(email))
        .run();
}

void AccountStore::setNames(std::int64_t userId, std::string_view firstName, std::string_view lastName)
{
    auto guard = m_db.lock();
    m_db.prepare("UPDATE users SET first_name = ?2, last_name = ?3 WHERE id = ?1")
        .bindAll(userId, firstName, lastName)
        .run();
}

void AccountStore::putMembership(const Membership &m)
{
    auto guard = m_db.lock();
    // The guard covers both the look-up and the write, so two threads cannot both find no
    // membership and both insert one. An update leaves position and active as they were.
    if (membership(m.userId, m.tenantId)) {
        m_db.prepare(
                "UPDATE memberships SET user_type = ?3, rights = ?4 WHERE user_id = ?1 AND tenant_id = ?2")
            .bindAll(m.userId, m.tenantId, m.userType, m.rights)
            .run();
    } else {
        addMembership(m);
    }
}

void AccountStore::setMemberActive(std::int64_t userId, std::string_view tenantId, bool active)
{
    auto guard = m_db.lock();
    m_db.prepare("UPDATE memberships SET active = ?3 WHERE user_id = ?1 AND tenant_id = ?2")
        .bindAll(userId, tenantId, active)
        .run();
    // Switching a member back on does not bring sessions back; he has to sign in again.
    if (!active)
        endSessions(userId, tenantId);
}

// Takes no lock of its own, so callers must hold it, as setMemberActive and removeMembership do.
// Sessions already revoked are passed over and keep their first time: one revoked at 100 still
// says 100 after a call at 200.
void AccountStore::endSessions(std::int64_t userId, std::string_view tenantId)
{
    // Revoked, not only refused while the membership is off: a session
    // (its access and refresh tokens) ends for good.
    m_db.prepare("UPDATE sessions SET revoked_at = ?3 WHERE user_id = ?1 AND tenant_id = ?2 "
                 "AND revoked_at IS NULL")
        .bindAll(userId, tenantId, m_db.nowSeconds())
        .run();
}

void AccountStore::removeMembership(std::int64_t userId, std::string_view tenantId)
{
    auto guard = m_db.lock();
    m_db.prepare("DELETE FROM memberships WHERE user_id = ?1 AND tenant_id = ?2")
        .bindAll(userId, tenantId)
        .run();
    // Sessions are matched by user and tenant id and not through the membership, so they are still
    // found after its row is gone.
    endSessions(userId, tenantId);
}

std::vector<Membership> AccountStore::membersOf(std::string_view tenantId) const
{
    auto guard = m_db.lock();
    auto s = m_db.prepare(
        "SELECT user_id, user_type, rights FROM memberships WHERE tenant_id = ?1 ORDER BY user_id");
    s.bind(1, tenantId);
    std::vector<Membership> members;
    while (s.step())
        members.push_back({ s.integer(0), std::string(tenantId), int(s.integer(1)), s.text(2) });
    return members;
}

// The details are kept on the membership, so a user of two companies has a separate last
// connection in each. Without a membership no row matches and nothing is stored.
void AccountStore::recordConnection(std::int64_t userId, std::string_view tenantId, std::string_view when,
    std::string_view clientVersion, std::string_view ipAddress)
{
    auto guard = m_db.lock();
    m_db.prepare("UPDATE memberships SET connect_date = ?3, client_version = ?4, ip_address = ?5 "
                 "WHERE user_id = ?1 AND tenant_id = ?2")
        .bindAll(userId, tenantId, when, clientVersion, ipAddress)
        .run();
}

} // namespace localserver
