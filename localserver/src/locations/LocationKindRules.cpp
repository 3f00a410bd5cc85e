/*
 * Refuses a write that flips a location's drop and hook flag unless the writer holds the right for
 * it.
 */
#include "locations/LocationKindRules.h"

#include "http/HttpError.h"

namespace localserver {

void LocationKindRules::check(KindWrite &write)
{
    if (write.removing() || !write.runs(KindRule::Rights))
        return;
    const auto it = write.body.find("dropAndHook");
    if (it == write.body.end() || !it->is_boolean())
        return;
    // Without a stored flag the old value is false, so creating a location with false needs no
    // right, and with true it does.
    const nlohmann::json before
        = write.stored.is_object() ? write.stored.value("dropAndHook", nlohmann::json(false)) : nlohmann::json(false);
    const bool stored = before.is_boolean() && before.get<bool>();
    if (it->get<bool>() != stored && !write.holds(dropAndHookRight))
        throw HttpError::forbidden("You have no right to change the drop and hook flag of locations.");
}

} // namespace localserver
