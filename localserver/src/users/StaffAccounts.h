#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace localserver {

class AccountStore;
class Database;
struct Session;

// What ties a staff user record to its sign-in account, and who may change
// that tie: the account types by their key names, the right to edit system
// users, and the record's account id (a field the server keeps to itself).
class StaffAccounts
{
public:
    static constexpr int administrator = 4;
    static constexpr int systemUserEditRight = 253;

    static void link(
        Database &db, const std::string &tenantId, std::int64_t recordId, std::int64_t accountId);
    static std::int64_t accountOf(
        Database &db, const std::string &tenantId, std::int64_t recordId); // 0: none
    // The staff user record of a sign-in account in the company; 0: none.
    static std::int64_t recordOf(Database &db, const std::string &tenantId, std::int64_t accountId);

    // "Dispatcher" -> 1; nullopt for a name that is no account type.
    static std::optional<int> typeNumber(std::string_view name);
    static bool hasRight(std::string_view rightsHex, int right);
    // An administrator of the session's company, or a user with the right to edit system users.
    static bool mayEditSystemUsers(const AccountStore &accounts, const Session &session);
    static bool isRightsText(std::string_view text); // hexadecimal digits only
    // The service's own staff, signed in to the session's company: a sign-in
    // its "serviceStaff" setting names.
    static bool isServiceStaff(const AccountStore &accounts, const Session &session);
    // Whether a company's settings name `email` among the service's own staff.
    static bool namesServiceStaff(const nlohmann::json &settings, const std::string &email);
};

} // namespace localserver
