#include "orders/OrderFileKindRules.h"

#include "orders/OrderJson.h"
#include "orders/OrderRules.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"

namespace localserver {

void OrderFileKindRules::check(KindWrite &write)
{
    // A file saved as it is stored changes nothing the order's lock keeps.
    if (write.scope.ownerKind != "orders" || !write.scope.ownerId || !write.runs(KindRule::Locks)
        || write.changesNothing())
        return;
    const auto order = write.store.read({ write.store.kinds().find("orders"), write.scope.tenantId, {}, 0 },
        write.scope.ownerId, write.context);
    if (!order)
        return;
    // A void order still takes its papers: its files are added and deleted
    // as on an open one (a stored file's details stay as they are).
    if (orderjson::textOf(*order, "status") == "Void" && (write.creating() || write.removing()))
        return;
    OrderRules::requireUnderOpen(*order, write.caller, "files");
}

} // namespace localserver
