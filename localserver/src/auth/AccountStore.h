#pragma once

#include "auth/Account.h"

#include <optional>
#include <string_view>
#include <vector>

namespace localserver {

class Database;

// Users, tenants and who belongs where.
class AccountStore
{
public:
    explicit AccountStore(Database &db)
        : m_db(db)
    { }

    std::optional<User> userByEmail(std::string_view email) const; // case-insensitive
    std::optional<User> userById(std::int64_t id) const;
    std::optional<Tenant> tenant(std::string_view id) const;
    std::vector<Tenant> tenantsOf(std::int64_t userId) const; // in the user's order
    std::optional<Membership> membership(std::int64_t userId, std::string_view tenantId) const;

    std::int64_t addUser(const User &user);
    void addTenant(const Tenant &tenant);
    void addMembership(const Membership &membership);

    void setPassword(std::int64_t userId, std::string_view hash, bool mustChange);
    void setPoliciesAccepted(std::int64_t userId);

    // A changed login: the account needs a new password (the old one was
    // known under the former e-mail only).
    void moveLogin(std::int64_t userId, std::string_view email);
    void setNames(std::int64_t userId, std::string_view firstName, std::string_view lastName);
    // Adds the membership or changes its type and rights.
    void putMembership(const Membership &membership);
    // Ends the member's sessions in the tenant too.
    void removeMembership(std::int64_t userId, std::string_view tenantId);
    // Follows the staff user record's "Active": an inactive member's sessions
    // end at once and for good (made active again, he signs in anew).
    void setMemberActive(std::int64_t userId, std::string_view tenantId, bool active);
    std::vector<Membership> membersOf(std::string_view tenantId) const;
    // What the user's record shows of the last sign-in to the tenant.
    void recordConnection(std::int64_t userId, std::string_view tenantId, std::string_view when,
        std::string_view clientVersion, std::string_view ipAddress);

private:
    // Revokes the user's sessions in the tenant, with their refresh tokens.
    void endSessions(std::int64_t userId, std::string_view tenantId);

    Database &m_db;
};

} // namespace localserver
