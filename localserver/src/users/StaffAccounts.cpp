/*
 * Reads and writes the account id on a staff user's row, and answers what a session may do from
 * its membership in the company. The row queries match the tenant as well as the id and run under
 * the database lock, with 0 standing for nothing found. Rights are hexadecimal text read as a row
 * of bits, and an account type's number is its place in one name table.
 */
#include "users/StaffAccounts.h"

#include "auth/AccountStore.h"
#include "database/Database.h"
#include "tokens/TokenPair.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace localserver {
namespace {
// The index is the type number, so the order is fixed: "Administrator" at 4 has to agree with
// StaffAccounts::administrator.
constexpr std::array<std::string_view, 9> typeNames = { "None", "Dispatcher", "Safety", "Accounting",
    "Administrator", "Trial", "ShopUser", "Manager", "DataEntry" };
} // namespace

void StaffAccounts::link(
    Database &db, const std::string &tenantId, std::int64_t recordId, std::int64_t accountId)
{
    auto guard = db.lock();
    db.prepare("UPDATE rec_users SET accountId = ?3 WHERE id = ?1 AND tenant_id = ?2")
        .bindAll(recordId, tenantId, accountId)
        .run();
}

std::int64_t StaffAccounts::accountOf(Database &db, const std::string &tenantId, std::int64_t recordId)
{
    auto guard = db.lock();
    auto s = db.prepare("SELECT accountId FROM rec_users WHERE id = ?1 AND tenant_id = ?2");
    s.bindAll(recordId, tenantId);
    return s.step() ? s.integer(0) : 0;
}

std::int64_t StaffAccounts::recordOf(Database &db, const std::string &tenantId, std::int64_t accountId)
{
    // 0 is the mark for no account, so it is answered here and not matched against the column.
    if (!accountId)
        return 0;
    auto guard = db.lock();
    // Should several records name the account, the lowest id is taken, so the answer does not
    // depend on the order of the rows.
    auto s
        = db.prepare("SELECT id FROM rec_users WHERE accountId = ?1 AND tenant_id = ?2 ORDER BY id LIMIT 1");
    s.bindAll(accountId, tenantId);
    return s.step() ? s.integer(0) : 0;
}

std::optional<int> StaffAccounts::typeNumber(std::string_view name)
{
    const auto it = std::find(typeNames.begin(), typeNames.end(), name);
    if (it == typeNames.end())
        return std::nullopt;
    return int(it - typeNames.begin());
}

bool StaffAccounts::hasRight(std::string_view rightsHex, int right)
{
    const std::size_t digit = std::size_t(right / 4);
    // A text too short to reach the digit means the right is not held.
    if (right < 0 || digit >= rightsHex.size())
        return false;
    const char c = char(std::tolower(static_cast<unsigned char>(rightsHex[digit])));
    const int value = c >= 'a' ? c - 'a' + 10 : c - '0';
    // The highest bit of a digit is its first right: 253 lies in digit 63, and 253 % 4 = 1 shifts
    // by 2, which tests the bit worth 4.
    return (value >> (3 - right % 4)) & 1;
}

bool StaffAccounts::mayEditSystemUsers(const AccountStore &accounts, const Session &session)
{
    const auto member = accounts.membership(session.userId, session.tenantId);
    return member && (member->userType == administrator || hasRight(member->rights, systemUserEditRight));
}

bool StaffAccounts::isServiceStaff(const AccountStore &accounts, const Session &session)
{
    const auto user = accounts.userById(session.userId);
    const auto tenant = accounts.tenant(session.tenantId);
    return user && tenant && namesServiceStaff(tenant->settings, user->email);
}

bool StaffAccounts::namesServiceStaff(const nlohmann::json &settings, const std::string &email)
{
    const auto staff = settings.find("serviceStaff");
    return staff != settings.end() && staff->is_array()
        && std::find(staff->begin(), staff->end(), nlohmann::json(email)) != staff->end();
}

bool StaffAccounts::isRightsText(std::string_view text)
{
    // Empty text passes. The cast matters because isxdigit is undefined for a negative char.
    return std::all_of(
        text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

} // namespace localserver
