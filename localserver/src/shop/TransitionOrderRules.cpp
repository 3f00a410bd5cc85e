/*
 * Refuses a transition order whose source and target warehouse are the same, on creates and
 * updates.
 */
#include "shop/TransitionOrderRules.h"

#include "http/HttpError.h"
#include "orders/OrderJson.h"

namespace localserver {

void TransitionOrderRules::check(KindWrite &write)
{
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    if (!write.body.contains("warehouseFromId") && !write.body.contains("warehouseToId"))
        return;
    // A partial update is judged as a whole: on an order from 3 to 5, a body with only
    // "warehouseToId" 3 is refused.
    const std::int64_t from = orderjson::idOf(write.valueOf("warehouseFromId"));
    if (from && from == orderjson::idOf(write.valueOf("warehouseToId")))
        throw HttpError::badRequest("The parts must go to another warehouse.");
}

} // namespace localserver
