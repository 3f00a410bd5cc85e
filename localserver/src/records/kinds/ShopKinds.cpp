#include "records/kinds/Kinds.h"

namespace localserver {

std::vector<RecordKind> shopKinds()
{
    // Parts in stock, listed per warehouse and part category ("0" and an
    // empty value: all of them); the other fields are the lists'.
    RecordKind parts;
    parts.path = "parts";
    parts.fields = { indexed(field("warehouseId", FieldType::Integer, "Warehouse")),
        indexed(field("categoryId", FieldType::Integer, "Category")) };
    parts.queryFilters
        = { { "warehouseId", "warehouseId", { "0" } }, { "categoryId", "categoryId", { "0" } } };
    parts.defaultSort = { "id||ASC" };

    // What moved a part: one row per work or stock order line, written by
    // the service ("WorkOrder" or "StockOrder" in "type").
    RecordKind log;
    log.path = "part-log";
    log.fields = { indexed(required(field("partId", FieldType::Integer, "Part"))),
        field("date", FieldType::DateTime, "Date"), text("orderName", "Order"),
        field("quantity", FieldType::Number, "Quantity"), field("price", FieldType::Number, "Price"),
        text("activity", "Activity"), field("orderId", FieldType::Integer, "Order id"),
        text("type", "Order type") };
    log.defaultSort = { "date||DESC", "id||DESC" };
    return { std::move(parts), std::move(log) };
}

} // namespace localserver
