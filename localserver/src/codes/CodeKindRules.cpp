/*
 * Checks a write of a money code against fixed values and against the company's accounts and
 * users. check() goes through the members in order and throws a 400 at the first that fails;
 * codeRulesIdOf() and codeRulesExists() turn a sent id into a lookup bound to the tenant.
 */
#include "codes/CodeKindRules.h"

#include "database/Database.h"
#include "http/HttpError.h"
#include "records/KindRegistry.h"
#include "records/RecordRoutes.h"
#include "records/RecordStore.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace localserver {
namespace {

constexpr std::array<std::string_view, 4> codeRulesChargeTypes { "None", "Deduction", "Reimbursement",
    "Earnings" };

// Takes an id as a number or as text, 12 or "12"; other types become 0, which codeRulesExists()
// refuses without a query.
std::int64_t codeRulesIdOf(const nlohmann::json &value)
{
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_string())
        return RecordRoutes::parseId(value.get<std::string>());
    return 0;
}

// Whether the company holds the record; `where` is this file's own fixed
// text, the values are bound.
bool codeRulesExists(RecordStore &store, const std::string &path, const std::string &tenantId,
    std::int64_t id, const char *where)
{
    const RecordKind *kind = store.kinds().find(path);
    if (!kind || id <= 0)
        return false;
    Database &db = store.database();
    auto guard = db.lock();
    // The text in where follows the last condition directly, so it must open with a space and AND.
    // The lock is declared before the statement and so is released after the statement is gone.
    auto statement = db.prepare("SELECT 1 FROM \"" + kind->table() + "\" WHERE tenant_id = ?1 AND id = ?2"
        + std::string(where) + " LIMIT 1");
    statement.bindAll(tenantId, id);
    return statement.step();
}

} // namespace

void CodeKindRules::check(KindWrite &write)
{
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    const nlohmann::json &body = write.body;
    const std::string &tenant = write.scope.tenantId;
    // A create must send a name; an edit may leave it out, but a name that is sent may be neither
    // null nor empty.
    if (const auto it = body.find("name"); it != body.end() || write.creating()) {
        if (it == body.end() || !it->is_string() || it->get<std::string>().empty())
            throw HttpError::badRequest("\"name\" is required.");
    }
    // Null passes, but 0 does not: it names no account and is refused. Unlike the lists below, the
    // account is looked up even when the write leaves it as it was.
    if (const auto it = body.find("accountId"); it != body.end() && !it->is_null()) {
        if (!codeRulesExists(write.store, "accounts", tenant, codeRulesIdOf(*it), " AND \"active\" = 1"))
            throw HttpError::badRequest("\"accountId\" names no active account.");
    }
    // (A list the code holds already is no change of it: saved as read, it
    // stays, whatever an older write left there.)
    if (const auto it = body.find("users"); it != body.end() && !it->is_null() && write.changes("users")) {
        if (!it->is_array())
            throw HttpError::badRequest("\"users\" must be a list of {\"id\"}.");
        for (const auto &user : *it) {
            // An entry that is no object or has no id gets id 0 and so is refused like an unknown
            // user.
            const std::int64_t id = user.is_object() ? codeRulesIdOf(user.value("id", nlohmann::json())) : 0;
            if (!codeRulesExists(write.store, "users", tenant, id, " AND \"systemUser\" = 1"))
                throw HttpError::badRequest(
                    "\"users\" names a user who is no system user: " + user.dump() + ".");
        }
    }
    if (const auto it = body.find("moveStatuses");
        it != body.end() && !it->is_null() && write.changes("moveStatuses")) {
        if (!it->is_array())
            throw HttpError::badRequest("\"moveStatuses\" must be a list of 1, 2 and 3.");
        // An empty list passes, and so do repeats; 2.0 is refused, as it is no JSON integer.
        for (const auto &status : *it)
            if (!status.is_number_integer() || status.get<std::int64_t>() < 1
                || status.get<std::int64_t>() > 3)
                throw HttpError::badRequest("\"moveStatuses\" must be a list of 1, 2 and 3.");
    }
    if (write.scope.kind->path == "charges-codes") {
        // Null is refused here, unlike for the account and the lists above; a wire code's "type"
        // is not looked at.
        if (const auto it = body.find("type"); it != body.end()) {
            const bool known = it->is_string()
                && std::find(codeRulesChargeTypes.begin(), codeRulesChargeTypes.end(), it->get<std::string>())
                    != codeRulesChargeTypes.end();
            if (!known)
                throw HttpError::badRequest("\"type\" must be None, Deduction, Reimbursement or Earnings.");
        }
    }
}

} // namespace localserver
