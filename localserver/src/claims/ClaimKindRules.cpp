/*
 * Checks an insurance claim's status, type and amounts on a write and throws a 400 at the first
 * bad value. Members left out or null are not checked, so an edit may send only what it changes.
 */
#include "claims/ClaimKindRules.h"

#include "http/HttpError.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace localserver {
namespace {

// Matches by exact text. A value that is no string is refused before the lookup, as reading it as
// one would throw a JSON error instead of the 400.
void claimRulesKey(const nlohmann::json &body, const char *member,
    std::initializer_list<std::string_view> keys, const char *message)
{
    const auto it = body.find(member);
    if (it == body.end() || it->is_null())
        return;
    if (!it->is_string() || std::find(keys.begin(), keys.end(), it->get<std::string>()) == keys.end())
        throw HttpError::badRequest(message);
}

} // namespace

void ClaimKindRules::check(KindWrite &write)
{
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    const nlohmann::json &body = write.body;
    claimRulesKey(
        body, "status", { "Open", "Close", "Pending" }, "\"status\" must be Open, Close or Pending.");
    claimRulesKey(body, "type", { "None", "Cargo", "Liability", "PhysicalDamage", "Occupational" },
        "\"type\" must be None, Cargo, Liability, PhysicalDamage or Occupational.");
    // 0 and fractions such as 12.5 pass; -1 and the string "12" do not.
    for (const char *amount : { "amount", "amountClaimed", "amountPaidByOo", "amountPaidByIc",
             "amountPaidByAp", "amountDeclined", "amountSalvaged", "amountSubrogated" }) {
        const auto it = body.find(amount);
        if (it != body.end() && !it->is_null() && (!it->is_number() || it->get<double>() < 0))
            throw HttpError::badRequest(std::string("\"") + amount + "\" must be a number of 0 or more.");
    }
}

} // namespace localserver
