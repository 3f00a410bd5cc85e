#include "orders/OrderChargeKindRules.h"

#include "orders/OrderTotals.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"

namespace localserver {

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
