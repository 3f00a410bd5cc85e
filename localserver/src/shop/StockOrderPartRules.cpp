/*
 * Decides whether a part line of a stock order may be written or removed, throwing when it may
 * not. A removal depends on how many lines the order has left. A save goes from the order it
 * names, through what an update may not change, to its amounts, and the checks on serial numbers
 * come last because a line without one is done by then.
 */
#include "shop/StockOrderPartRules.h"

#include "http/HttpError.h"
#include "orders/OrderJson.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"
#include "shop/PartLineValues.h"
#include "shop/WorkOrderTerms.h"

namespace localserver {
namespace {

using orderjson::idOf;
using partline::serialOf;

std::vector<nlohmann::json> stockOrderLinesOf(const KindWrite &write, const nlohmann::json &search)
{
    ListRequest request;
    request.fields = { "id", "stockOrderId", "serialNumber" };
    request.search = search;
    return queryRows(write.store, write.scope, request, write.context);
}

} // namespace

void StockOrderPartRules::check(KindWrite &write)
{
    const std::int64_t orderId = idOf(write.valueOf("stockOrderId"));
    if (write.removing()) {
        // The line being removed is still stored and counted here, so a count of 1 means it is the
        // last. Of three lines two can go, and the third is refused. Writes that clear a whole
        // order leave out the Locks rule.
        if (write.runs(KindRule::Locks)
            && stockOrderLinesOf(write, { { "stockOrderId", { { "$eq", orderId } } } }).size() == 1)
            throw HttpError(409, "Cannot remove last part! At least one part required!");
        return;
    }
    if (!write.runs(KindRule::Values))
        return;
    const ListScope orders { &write.store.kinds().get("stock-orders"), write.scope.tenantId, {}, 0 };
    if (!orderId || !write.store.exists(orders, orderId))
        throw HttpError::badRequest("\"stockOrderId\" must name a stock order.");
    // Both serial numbers are read through serialOf, so the sent and the stored one are compared
    // in the same form.
    if (!write.creating()
        && (write.changes("stockOrderId") || write.changes("partId")
            || (write.body.contains("serialNumber") && serialOf(write.body) != serialOf(write.stored))))
        throw HttpError::badRequest("A part line keeps its stock order, part and serial number.");
    // Called for its refusal; the number it returns is not used.
    if (write.creating() || write.body.contains("quantity"))
        partline::quantityOf(nlohmann::json { { "quantity", write.valueOf("quantity") } });
    workorder::requireAmounts(write.body, { "price" });
    // An update cannot change the serial number, so the stored one decides even when the body
    // leaves it out.
    const std::string serial = serialOf(write.creating() ? write.body : write.stored);
    if (serial.empty())
        return;
    const nlohmann::json quantity = write.valueOf("quantity");
    if (!quantity.is_number() || quantity.get<double>() != 1)
        throw HttpError::badRequest(write.creating() ? "A part with a serial number is bought one at a time."
                                                     : "Can not edit quantity of part with Serial Number!");
    // An update keeps its part and serial number, so it cannot bring in a new clash; looking
    // further would find the line itself.
    if (!write.creating())
        return;
    // The list compares texts without case; serial numbers keep theirs.
    const std::int64_t partId = idOf(write.valueOf("partId"));
    // The query narrows the rows and serialOf decides: for "AB1" it may also return "ab1", which
    // does not count as the same unit.
    for (const auto &line : stockOrderLinesOf(write,
             { { "$and",
                 nlohmann::json::array({ { { "partId", { { "$eq", partId } } } },
                     { { "serialNumber", { { "$eq", serial } } } } }) } }))
        if (serialOf(line) == serial)
            throw HttpError::badRequest("Serial Number is already in use by Stock Order "
                + std::to_string(idOf(line.value("stockOrderId", nlohmann::json()))) + "!");
}

} // namespace localserver
