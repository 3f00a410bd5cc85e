/*
 * Checks each write of an express code and fills in one value. The settlement hold runs first, on
 * removals too; then the provider named in the body is looked up, and a new code of a Relay
 * provider must also name a stop of its order. A refusal is thrown as HttpError, so the body's
 * status is set only once every check has passed.
 */
#include "accounting/ExpressCodeKindRules.h"

#include "http/HttpError.h"
#include "records/KindRegistry.h"
#include "records/RecordRoutes.h"
#include "records/RecordStore.h"
#include "settlements/SettlementHold.h"

namespace localserver {
namespace {

std::int64_t expressCodeIdOf(const nlohmann::json &body, const char *key)
{
    const auto it = body.find(key);
    // An absent key, a null or a value of another type reads as 0, which the caller takes as "none
    // named".
    if (it == body.end())
        return 0;
    if (it->is_number_integer())
        return it->get<std::int64_t>();
    if (it->is_number_float())
        return std::int64_t(it->get<double>());
    if (it->is_string())
        return RecordRoutes::parseId(it->get<std::string>());
    return 0;
}

} // namespace

void ExpressCodeKindRules::check(KindWrite &write)
{
    SettlementHold::check(write);
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    const std::int64_t providerId = expressCodeIdOf(write.body, "providerId");
    if (!providerId)
        return;
    const RecordKind *providers = write.store.kinds().find("express-code-providers");
    // The read is made under the tenant of the write, and a negative id is refused without a read.
    const auto provider = providers && providerId > 0
        ? write.store.read({ providers, write.scope.tenantId, {}, 0 }, providerId, write.context)
        : std::nullopt;
    if (!provider)
        throw HttpError::badRequest("\"providerId\" names no express-code provider.");
    // The json default lets a provider with a null or missing "type" compare unequal to "Relay"
    // instead of throwing.
    if (!write.creating() || provider->value("type", nlohmann::json()) != "Relay")
        return;
    // Relay issues a lumper code for one stop of an order.
    const std::int64_t order = expressCodeIdOf(write.body, "orderId");
    const std::int64_t stop = expressCodeIdOf(write.body, "stopId");
    const RecordKind *orders = write.store.kinds().find("orders");
    const RecordKind *stops = orders ? write.store.kinds().findOwned(*orders, "stops") : nullptr;
    // The stop is read under its order, so a stop that exists on another order is refused as well.
    if (order <= 0 || stop <= 0 || !stops
        || !write.store.read({ stops, write.scope.tenantId, "orders", order }, stop, write.context))
        throw HttpError::badRequest("A Relay code needs a \"stopId\" of its order.");
    // Replaces any status the body sent.
    write.body["status"] = "Active";
}

} // namespace localserver
