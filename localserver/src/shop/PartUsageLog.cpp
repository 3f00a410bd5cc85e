/*
 * Deletes the rows the log holds for a work order and writes them anew from the order's lines, so
 * a second run leaves the same set of rows. It opens no transaction of its own: the caller's has
 * to cover both halves, or a failure between them would leave the order without its usage rows.
 */
#include "shop/PartUsageLog.h"

#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"

namespace localserver::partusage {

void writeWorkOrder(
    RecordStore &store, const std::string &tenantId, const ListContext &context, std::int64_t workOrderId)
{
    const auto scopeOf = [&](const char *path) {
        return ListScope { &store.kinds().get(path), tenantId, {}, 0 };
    };
    const ListScope log = scopeOf("part-log");

    ListRequest kept;
    kept.fields = { "id" };
    // Both conditions count: the number alone could also match a row of another type with the same
    // orderId.
    kept.search = { { "$and",
        nlohmann::json::array({ { { "orderId", { { "$eq", workOrderId } } } },
            { { "type", { { "$eq", "WorkOrder" } } } } }) } };
    for (const auto &row : queryRows(store, log, kept, context))
        store.remove(log, row["id"].get<std::int64_t>());

    // Read after the old rows went, so a deleted order ends with none.
    const auto order = store.read(scopeOf("work-orders"), workOrderId, context);
    if (!order)
        return;
    ListRequest lines;
    lines.fields = { "partId", "quantity", "price" };
    lines.sort = { { "id", false } };
    lines.search = { { "workOrderId", { { "$eq", workOrderId } } } };
    for (const auto &line : queryRows(store, scopeOf("work-order-parts"), lines, context))
        store.create(log,
            { { "partId", line["partId"] }, { "date", order->value("date", nlohmann::json()) },
                { "orderName", "Work Order " + std::to_string(workOrderId) },
                { "quantity", line["quantity"] }, { "price", line["price"] }, { "activity", "Used" },
                { "orderId", workOrderId }, { "type", "WorkOrder" } },
            context);
}

} // namespace localserver::partusage
