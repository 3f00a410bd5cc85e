/*
 * Refuses a driver write that breaks a rule by throwing 403 or 400, and returns quietly otherwise;
 * the rights stage runs before the values stage, each only when the write asks for it.
 */
#include "drivers/DriverKindRules.h"

#include "drivers/DriverRules.h"
#include "http/HttpError.h"
#include "records/KindRegistry.h"
#include "records/RecordRoutes.h"
#include "records/RecordStore.h"

#include <algorithm>

namespace localserver {

void DriverKindRules::check(KindWrite &write)
{
    if (write.removing())
        return;
    // (A financial value sent back as stored is no change.)
    const auto changesFinancial = [&] {
        const auto &fields = DriverRules::financialFields();
        return std::any_of(fields.begin(), fields.end(), [&](const char *key) { return write.changes(key); });
    };
    if (write.runs(KindRule::Rights) && changesFinancial()
        && !(write.holds(DriverRules::financialViewRight) && write.holds(DriverRules::financialEditRight)))
        throw HttpError::forbidden(refusedMessage);
    if (!write.runs(KindRule::Values))
        return;
    for (const char *part : { "firstName", "lastName" }) {
        const auto it = write.body.find(part);
        // A key absent from an edit is left alone, while one sent as null, a number or only spaces
        // is refused; a create refuses the absent key too.
        const bool blank = it == write.body.end()
            ? write.creating()
            : !it->is_string() || it->get<std::string>().find_first_not_of(" \t\r\n") == std::string::npos;
        if (blank)
            throw HttpError::badRequest(
                std::string("A driver needs a first and a last name (\"") + part + "\" is empty).");
    }
    // A create has no stored record to compare with, so null stands in its place.
    DriverRules::check(write.body, write.creating() ? nlohmann::json() : write.stored);
    checkDispatcher(write);
}

void DriverKindRules::checkDispatcher(const KindWrite &write)
{
    const auto it = write.body.find("dispatcherId");
    if (it == write.body.end())
        return;
    // An id of 0 is not looked up, and no id is when the store has no users kind.
    const std::int64_t user = RecordRoutes::idOfValue(*it);
    const RecordKind *users = write.store.kinds().find("users");
    if (user && users && !write.store.exists({ users, write.scope.tenantId, {}, 0 }, user))
        throw HttpError::badRequest("The field \"dispatcherId\" names no users record of this company.");
}

} // namespace localserver
