/*
 * Refuses a mechanic's row unless its service line exists in the company and its user is active
 * there; removals pass unchecked.
 */
#include "shop/WorkOrderMechanicRules.h"

#include "http/HttpError.h"
#include "orders/OrderJson.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"

namespace localserver {

void WorkOrderMechanicRules::check(KindWrite &write)
{
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    const auto scope = [&](const char *path) {
        return ListScope { &write.store.kinds().get(path), write.scope.tenantId, {}, 0 };
    };
    const std::int64_t line = orderjson::idOf(write.valueOf("workOrderServiceId"));
    if (!line || !write.store.exists(scope("work-order-services"), line))
        throw HttpError::badRequest("\"workOrderServiceId\" must name a service line.");
    const std::int64_t user = orderjson::idOf(write.valueOf("mechanicId"));
    // An id of 0 is never looked up and fails like an unknown user. A user record without an
    // "active" member counts as active.
    const auto record = user ? write.store.read(scope("users"), user, write.context) : std::nullopt;
    if (!record || !record->value("active", true))
        throw HttpError::badRequest("Each mechanic must be an active staff user.");
}

} // namespace localserver
