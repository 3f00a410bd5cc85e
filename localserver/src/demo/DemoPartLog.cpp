/*
 * Copies one stock transfer into the part log, taking the quantity from the transfer's line and
 * the date from the transfer itself, so both must be stored first.
 */
#include "demo/DemoRecordHistory.h"

#include "database/Database.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"

// The shop's part usage log of the demo.

namespace localserver::demohistory {

void writePartLog(RecordStore &store, const ListContext &context, const std::string &tenant)
{
    // The air filter's log: its transfer from the Main to the Shop Warehouse
    // (a transfer opens no order window).
    const ListScope log { &store.kinds().get("part-log"), tenant, {}, 0 };
    // Either lookup giving 0 ends the work without an entry.
    const std::int64_t part = firstId(store, "parts", tenant, "\"name\" = 'Air Filter'");
    const ListScope transfers { &store.kinds().get("transition-orders"), tenant, {}, 0 };
    // No name filter is given, so the tenant's first transfer is used, whatever its warehouses;
    // the entry's name text is fixed.
    const std::int64_t transfer = firstId(store, "transition-orders", tenant);
    if (part && transfer) {
        // The table name comes from the kind registry and is joined into the text, since SQL
        // parameters can stand only for values; the three ids are bound.
        auto line = store.database().prepare("SELECT \"quantity\" FROM \""
            + store.kinds().get("transition-order-parts").table()
            + "\" WHERE tenant_id = ?1 AND \"transitionOrderId\" = ?2 AND \"partId\" = ?3");
        line.bindAll(tenant, transfer, part);
        const auto order = store.read(transfers, transfer, context);
        // step() must succeed before the quantity can be read, and it fails when the transfer has
        // no line for this part.
        if (line.step() && order)
            store.create(log,
                { { "partId", part }, { "date", order->value("date", nlohmann::json()) },
                    { "orderName", "Transfer " + std::to_string(transfer) + ": Main Warehouse to Shop Warehouse" },
                    { "quantity", line.integer(0) }, { "price", nullptr }, { "activity", "Transferred" },
                    { "orderId", transfer }, { "type", "None" } },
                context);
    }
}

} // namespace localserver::demohistory
