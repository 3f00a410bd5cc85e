/*
 * Guards the part lines of transition orders on create, update and removal. A removal meets only
 * the last-line lock; other writes go through the value checks, which read the order first because
 * a new serial unit is looked up in that order's source warehouse.
 */
#include "shop/TransitionOrderPartRules.h"

#include "http/HttpError.h"
#include "orders/OrderJson.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"
#include "shop/PartLineValues.h"
#include "shop/PartUnits.h"

namespace localserver {
namespace {

using orderjson::idOf;
using partline::serialOf;

} // namespace

void TransitionOrderPartRules::check(KindWrite &write)
{
    const std::int64_t orderId = idOf(write.valueOf("transitionOrderId"));
    if (write.removing()) {
        ListRequest request;
        request.fields = { "id" };
        request.search = { { "transitionOrderId", { { "$eq", orderId } } } };
        // The line is still stored when this runs, so a count of 1 means it is the last. Deleting
        // a whole order leaves the Locks rule out and so gets past this.
        if (write.runs(KindRule::Locks)
            && queryRows(write.store, write.scope, request, write.context).size() == 1)
            throw HttpError(409, "Cannot remove last part! At least one part required!");
        return;
    }
    if (!write.runs(KindRule::Values))
        return;
    const ListScope orders { &write.store.kinds().get("transition-orders"), write.scope.tenantId, {}, 0 };
    const auto order = orderId ? write.store.read(orders, orderId, write.context) : std::nullopt;
    if (!order)
        throw HttpError::badRequest("\"transitionOrderId\" must name a transition order.");
    // Repeating the stored values is allowed; only a real change is refused.
    if (!write.creating()
        && (write.changes("transitionOrderId") || write.changes("partId")
            || (write.body.contains("serialNumber") && serialOf(write.body) != serialOf(write.stored))))
        throw HttpError::badRequest("A part line keeps its transition order, part and serial number.");
    // Called for its check alone; the number it returns is not needed.
    if (write.creating() || write.body.contains("quantity"))
        partline::quantityOf(nlohmann::json { { "quantity", write.valueOf("quantity") } });
    // An update may leave the serial number out of its body, so the stored one decides.
    const std::string serial = serialOf(write.creating() ? write.body : write.stored);
    if (serial.empty())
        return;
    const nlohmann::json quantity = write.valueOf("quantity");
    if (!quantity.is_number() || quantity.get<double>() != 1)
        throw HttpError::badRequest(write.creating() ? "A part with a serial number is moved one at a time."
                                                     : "Can not edit quantity of part with Serial Number!");
    PartUnits units(write.store, write.scope.tenantId, write.context);
    // Only a new line takes a unit out of the warehouse, so a later update does not ask again.
    if (write.creating()
        && units.inWarehouse(
               idOf(write.valueOf("partId")), idOf(order->value("warehouseFromId", nlohmann::json())), serial)
            < 1)
        throw HttpError::badRequest("There are no parts with this serial number in the selected warehouse");
}

} // namespace localserver
