#pragma once

#include "auth/AccountStore.h"
#include "http/HttpError.h"
#include "tokens/TokenPair.h"
#include "users/StaffAccounts.h"

#include <string>

namespace localserver {

// The rights of the fleet records, by the numbers the client knows them by.
namespace fleetright {
constexpr int driverEdit = 3;
constexpr int truckAdd = 6;
constexpr int truckEdit = 7;
constexpr int truckDelete = 8;
constexpr int trailerAdd = 10;
constexpr int trailerEdit = 11;
constexpr int trailerDelete = 12;
constexpr int maintenanceDelete = 124;
constexpr int vehicleInspectionDelete = 174;
constexpr int transpondersAdd = 259;
constexpr int transpondersEdit = 260;
constexpr int transpondersDelete = 261;

// 403 unless the session's user is an administrator of its company or holds the right.
inline void require(const AccountStore &accounts, const Session &session, int right, const std::string &what)
{
    const auto member = accounts.membership(session.userId, session.tenantId);
    if (member
        && (member->userType == StaffAccounts::administrator
            || StaffAccounts::hasRight(member->rights, right)))
        return;
    throw HttpError::forbidden("You have no right to " + what + ".");
}
} // namespace fleetright

} // namespace localserver
