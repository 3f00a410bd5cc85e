/*
 * Applies the settlement hold to every write of a toll, then limits the transponder's length and,
 * once a toll with a provider is stored, locks its two dates.
 */
#include "accounting/TollKindRules.h"

#include "http/HttpError.h"
#include "settlements/SettlementHold.h"

namespace localserver {

void TollKindRules::check(KindWrite &write)
{
    SettlementHold::check(write);
    if (write.removing())
        return;
    const nlohmann::json &body = write.body;
    if (write.runs(KindRule::Values))
        if (const auto it = body.find("transponder");
            it != body.end() && it->is_string() && it->get<std::string>().size() > 16)
            throw HttpError::badRequest("\"transponder\" has at most 16 characters.");
    if (!write.runs(KindRule::Locks) || write.creating() || !write.stored.is_object())
        return;
    // Taken from the stored toll, not from the body, so a write that also clears "providerId"
    // still meets the lock. A stored null or 0 leaves the dates free.
    const nlohmann::json provider = write.stored.value("providerId", nlohmann::json());
    if (!(provider.is_number_integer() && provider.get<std::int64_t>() != 0))
        return;
    for (const char *date : { "transactionDate", "postDate" })
        if (write.changes(date))
            throw HttpError(409, std::string("The ") + date + " of a provider's toll cannot change.");
}

} // namespace localserver
