#include "orders/OrderChargeKindRules.h"

#include "http/HttpError.h"
#include "orders/OrderChargeTypes.h"
#include "orders/OrderJson.h"
#include "orders/OrderRules.h"
#include "orders/OrderTotals.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"

namespace localserver {
namespace {

double orderChargeKindNumber(const nlohmann::json &value)
{
    return value.is_number() ? value.get<double>() : 0.0;
}

} // namespace

void OrderChargeKindRules::check(KindWrite &write)
{
    // An order's state locks its charges, on every road that adds, changes
    // or removes one; saved as stored too, since a save books the driver's
    // charges it pays (its page opens read-only where this refuses).
    if (write.runs(KindRule::Locks) && write.scope.ownerId) {
        const ListScope orders { write.store.kinds().find("orders"), write.scope.tenantId, {}, 0 };
        if (const auto order = write.store.read(orders, write.scope.ownerId, write.context))
            OrderRules::requireChargesOpen(orderjson::textOf(*order, "status"));
    }
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    const bool named = write.body.contains("type");
    // The type and its rate are checked whenever either is written.
    if (named || write.creating() || write.body.contains("rate")) {
        const nlohmann::json &held = write.stored.is_object() ? write.stored : write.body;
        const std::string type = orderjson::textOf(named ? write.body : held, "type");
        if (!OrderChargeTypes::known(type))
            throw HttpError::badRequest("\"" + type + "\" is no type of accessorial charge.");
        if ((type == "Detention" || type == "Lumper") && orderChargeKindNumber(write.valueOf("rate")) <= 0)
            throw HttpError::badRequest("The rate of " + type + " must be above 0.");
    }
    const auto quantity = write.body.find("quantity");
    if (quantity != write.body.end()
        && (!quantity->is_number_integer() || quantity->get<std::int64_t>() < 1
            || quantity->get<std::int64_t>() > 9999999))
        throw HttpError::badRequest("The quantity is a whole number from 1 to 9999999.");
}

void OrderChargeKindRules::stored(const KindWrite &write)
{
    if (!write.runs(KindRule::Figures) || write.scope.ownerId == 0)
        return;
    const ListScope orders { write.store.kinds().find("orders"), write.scope.tenantId, {}, 0 };
    // A charge goes with its order: the order is gone when it goes with it.
    if (write.store.exists(orders, write.scope.ownerId))
        OrderTotals::update(write.store, orders, write.scope.ownerId, write.context);
}

} // namespace localserver
