#include "orders/OrderFileKindRules.h"

#include "orders/OrderRules.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"

namespace localserver {

void OrderFileKindRules::check(KindWrite &write)
{
    if (write.scope.ownerKind != "orders" || !write.scope.ownerId || !write.runs(KindRule::Locks))
        return;
    const auto order = write.store.read({ write.store.kinds().find("orders"), write.scope.tenantId, {}, 0 },
        write.scope.ownerId, write.context);
    if (order)
        OrderRules::requireUnderOpen(*order, write.caller, "files");
}

} // namespace localserver
