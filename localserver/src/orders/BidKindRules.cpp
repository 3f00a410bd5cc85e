#include "orders/BidKindRules.h"

#include "http/HttpError.h"
#include "orders/JsonMembers.h"
#include "orders/OrderKindRules.h"
#include "orders/OrderRules.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"

namespace localserver {
namespace {

// Whether the write sets the bid's price to another amount than the stored one.
bool bidKindChangesPrice(const KindWrite &write)
{
    const auto it = write.body.find("price");
    if (it == write.body.end())
        return false;
    const nlohmann::json before = write.creating() || !write.stored.is_object()
        ? nlohmann::json()
        : write.stored.value("price", nlohmann::json());
    const double now = it->is_number() ? it->get<double>() : 0.0;
    const double then = before.is_number() ? before.get<double>() : 0.0;
    return now != then || (!it->is_number() && !it->is_null());
}

} // namespace

WriteOptions BidKindRules::deciding(const ChangeAuthor &author)
{
    // Approving or rejecting sets the bid's status, which is the action's.
    return { &author, {}, OrderKindRules::bidOperation, { "status" } };
}

void BidKindRules::check(KindWrite &write)
{
    // A bid saved as it is stored changes nothing its order's lock keeps.
    if (write.scope.ownerKind != "orders" || !write.scope.ownerId || write.changesNothing())
        return;
    if (write.runs(KindRule::Locks)) {
        const auto order
            = write.store.read({ write.store.kinds().find("orders"), write.scope.tenantId, {}, 0 },
                write.scope.ownerId, write.context);
        if (order)
            OrderRules::checkOpen(*order);
    }
    // (Approving or rejecting one takes the order's steps, which its rules decide.)
    if (write.runs(KindRule::Rights) && !write.administrator()
        && write.operation != OrderKindRules::bidOperation) {
        const auto order
            = write.store.read({ write.store.kinds().find("orders"), write.scope.tenantId, {}, 0 },
                write.scope.ownerId, write.context);
        if (order)
            OrderRules::requireFinalData(*order, write.caller, "bids");
    }
    if (write.removing())
        return;
    if (write.runs(KindRule::Rights) && !write.administrator() && bidKindChangesPrice(write)
        && !write.holds(OrderRules::editGrossPayRight))
        throw HttpError::forbidden("You may not change the gross pay of this order.");
}

} // namespace localserver
