#include "records/kinds/Kinds.h"

namespace localserver {
namespace {

// The stock of a part in the warehouse the list's query item "warehouseId"
// names (every warehouse for 0), all of it or only the units with a serial
// number: the units of its stock rows and of the stock order lines bought
// into the warehouse, plus what stored transition orders brought in, less
// what they took out, less what work orders of the warehouse used. Without
// `stockRows`, all of that but the stock rows.
std::string stockSum(bool serialOnly, bool stockRows = true)
{
    const std::string serial = serialOnly ? " AND COALESCE(l.\"serialNumber\", '') <> ''" : "";
    const std::string rows = "(SELECT COALESCE(SUM(l.\"quantity\"), 0) FROM \"rec_part_stock\" l"
                             " WHERE l.tenant_id = t0.tenant_id AND l.\"partId\" = {id}"
                             " AND ({?warehouseId} = 0 OR l.\"warehouseId\" = {?warehouseId})"
        + serial + ") + ";
    return (stockRows ? rows : std::string())
        + "(SELECT COALESCE(SUM(l.\"quantity\"), 0) FROM \"rec_stock_order_parts\" l JOIN \"rec_stock_orders\" o"
          " ON o.id = l.\"stockOrderId\" AND o.tenant_id = l.tenant_id WHERE l.tenant_id = t0.tenant_id"
          " AND l.\"partId\" = {id} AND ({?warehouseId} = 0 OR o.\"warehouseId\" = {?warehouseId})"
        + serial
        + ") + (SELECT COALESCE(SUM(CASE WHEN o.\"warehouseToId\" = {?warehouseId} THEN l.\"quantity\""
          " WHEN o.\"warehouseFromId\" = {?warehouseId} THEN -l.\"quantity\" ELSE 0 END), 0)"
          " FROM \"rec_transition_order_parts\" l JOIN \"rec_transition_orders\" o"
          " ON o.id = l.\"transitionOrderId\" AND o.tenant_id = l.tenant_id WHERE l.tenant_id = t0.tenant_id"
          " AND l.\"partId\" = {id} AND {?warehouseId} <> 0"
        + serial
        + ") - (SELECT COALESCE(SUM(l.\"quantity\"), 0) FROM \"rec_work_order_parts\" l JOIN \"rec_work_orders\" o"
          " ON o.id = l.\"workOrderId\" AND o.tenant_id = l.tenant_id WHERE l.tenant_id = t0.tenant_id"
          " AND l.\"partId\" = {id} AND ({?warehouseId} = 0 OR o.\"warehouseId\" = {?warehouseId})"
        + serial + ")";
}

// The same sum over the parts cross-referenced with the part (0 without
// any), and their part numbers (their names where they have none).
std::string crossReferencedStockSum()
{
    std::string each = stockSum(false);
    for (std::size_t at = each.find("{id}"); at != std::string::npos; at = each.find("{id}", at))
        each.replace(at, 4, "r.\"otherId\"");
    return "SELECT COALESCE(SUM(" + each
        + "), 0) FROM \"rec_part_cross_references\" r"
          " WHERE r.tenant_id = t0.tenant_id AND r.\"partId\" = {id}";
}

std::string crossReferencedNames()
{
    return "SELECT group_concat(COALESCE(NULLIF(p.\"partNumber\", ''), p.\"name\"), ', ') FROM (SELECT p.* "
           "FROM"
           " \"rec_part_cross_references\" r JOIN \"rec_parts\" p ON p.id = r.\"otherId\" AND p.tenant_id = "
           "r.tenant_id"
           " WHERE r.tenant_id = t0.tenant_id AND r.\"partId\" = {id} ORDER BY r.\"otherId\") p";
}

// The warehouse a part is listed under: the one the query item names when
// the part is kept there or has stock rows or units there, else its home
// warehouse. A part at home in the warehouse is decided without reading its
// stock, and one with a stock row there by that row alone (the index of part
// and warehouse holds it); only the others sum their orders, whose stock rows
// then add nothing.
std::string listedWarehouse()
{
    return "CASE WHEN {?warehouseId} = 0 OR {warehouseId} = {?warehouseId} THEN {warehouseId}"
           " WHEN EXISTS (SELECT 1 FROM \"rec_part_stock\" s WHERE s.tenant_id = t0.tenant_id"
           " AND s.\"partId\" = {id} AND s.\"warehouseId\" = {?warehouseId}) OR ("
        + stockSum(false, false) + ") <> 0 THEN {?warehouseId} ELSE {warehouseId} END";
}

RecordKind warehousesKind()
{
    // Where parts are kept; each belongs to the user who runs it.
    RecordKind warehouses;
    warehouses.path = "warehouses";
    warehouses.fields = { required(text("name", "Name")), indexed(field("userId", FieldType::Integer, "User")),
        // A location flagged as a warehouse; what the warehouse's parts sell above cost, in percent.
        indexed(field("locationId", FieldType::Integer, "Location")),
        withDefault(field("margin", FieldType::Number, "Margin"), 0) };
    warehouses.computed = { { "assigneeName", FieldType::Text, staffUserNameOf("userId"), "Assignee" },
        { "locationName", FieldType::Text,
            "SELECT l.\"name\" FROM \"rec_locations\" l WHERE l.id = {locationId} AND l.tenant_id = {tenant_id}",
            "Location" } };
    // The warehouse's form.
    declareWritable(warehouses, { "name", "userId", "locationId", "margin" });
    warehouses.defaultSort = { "id||ASC" };
    return warehouses;
}

RecordKind partsKind()
{
    // The part catalogue, listed per warehouse ("0" and an empty value: all
    // of them) and part category (empty: all). A part is listed for a warehouse when it is
    // its home warehouse or the warehouse holds some of it.
    RecordKind parts;
    parts.path = "parts";
    parts.fields = { text("name", "Name"), text("make", "Make"), text("partNumber", "Part Number"),
        text("barcode", "Barcode"), indexed(field("warehouseId", FieldType::Integer, "Warehouse")),
        text("vin", "VIN"), text("description", "Description"),
        // The id of a leaf of the client's built-in category catalogue ("2.5.6.").
        indexed(text("category", "Category")),
        // Months.
        withDefault(field("warranty", FieldType::Integer, "Warranty"), 0) };
    // Each part's sums look its rows up by part.
    parts.computed = { { "quantitySum", FieldType::Number, stockSum(false), "Quantity" },
        { "quantity", FieldType::Number, stockSum(false), "Quantity on hand" },
        { "quantitySumBySerialNumber", FieldType::Number, stockSum(true), "Quantity with serial number" },
        { "listedWarehouseId", FieldType::Integer, listedWarehouse(), "Listed warehouse" },
        // What stands in for it: the cross-referenced parts and their stock,
        // and the stock of both.
        { "crossReference", FieldType::Text, crossReferencedNames(), "Cross Reference" },
        { "quantityReference", FieldType::Number, crossReferencedStockSum(), "Quantity Reference" },
        { "quantityTotal", FieldType::Number,
            "(" + stockSum(false) + ") + (" + crossReferencedStockSum() + ")", "Total Quantity" } };
    // The count of a warehouse's parts of a category reads the category's
    // parts and their home warehouses from this index alone.
    parts.indexes = { { "category", "warehouseId" } };
    // "categoryId" keeps the parts of that category and of every category
    // below it: their ids begin with its id.
    parts.queryFilters = { { "warehouseId", "listedWarehouseId", { "0" } },
        { "categoryId", "category", {}, "$starts" } };
    parts.relations = { { "warehouseParts", "part-stock", "partId", true } };
    parts.attachments = true;
    parts.counters = { { "crossReferences", "part-cross-references", "partId" }, { "logs", "part-log", "partId" } };
    // The part page; its warehouse and stock are the shop's orders'.
    declareWritable(
        parts, { "name", "make", "partNumber", "barcode", "vin", "description", "category", "warranty" });
    parts.defaultSort = { "id||ASC" };
    return parts;
}

RecordKind partStockKind()
{
    // Units of a part in a warehouse: one row per serial number (quantity
    // 1), or one row of any quantity for units without one.
    RecordKind stock;
    stock.path = "part-stock";
    stock.fields = { indexed(required(field("partId", FieldType::Integer, "Part"))),
        indexed(required(field("warehouseId", FieldType::Integer, "Warehouse"))),
        field("quantity", FieldType::Number, "Quantity"), text("serialNumber", "Serial Number") };
    // Whether a part has stock rows in a warehouse, from the index alone.
    stock.indexes = { { "partId", "warehouseId" } };
    stock.defaultSort = { "id||ASC" };
    return stock;
}

RecordKind transitionOrdersKind()
{
    // Parts moved from one warehouse to another; the lines are
    // "transition-order-parts".
    RecordKind orders;
    orders.path = "transition-orders";
    orders.fields = { required(field("date", FieldType::DateTime, "Date")),
        indexed(required(field("warehouseFromId", FieldType::Integer, "Warehouse From"))),
        indexed(required(field("warehouseToId", FieldType::Integer, "Warehouse To"))) };
    orders.relations = { { "warehouseFrom", "warehouses", "warehouseFromId" },
        { "warehouseTo", "warehouses", "warehouseToId" },
        { "parts", "transition-order-parts", "transitionOrderId", true } };
    orders.computed = { { "warehouseFromName", FieldType::Text, "{warehouseFrom.name}", "Warehouse From" },
        { "warehouseToName", FieldType::Text, "{warehouseTo.name}", "Warehouse To" },
        { "userFrom", FieldType::Text, staffUserNameOf("warehouseFrom.userId"), "User From" },
        { "userTo", FieldType::Text, staffUserNameOf("warehouseTo.userId"), "User To" },
        { "partNumbers", FieldType::Text,
            "SELECT group_concat(p.\"partNumber\", ', ') FROM \"rec_transition_order_parts\" l JOIN "
            "\"rec_parts\" p"
            " ON p.id = l.\"partId\" AND p.tenant_id = l.tenant_id WHERE l.tenant_id = t0.tenant_id"
            " AND l.\"transitionOrderId\" = {id}",
            "Part Numbers" } };
    orders.authorStamps = false;
    // The transition order window.
    declareWritable(orders, { "date", "warehouseFromId", "warehouseToId" });
    orders.defaultSort = { "date||ASC", "id||ASC" };
    return orders;
}

RecordKind transitionOrderPartsKind()
{
    RecordKind lines;
    lines.path = "transition-order-parts";
    lines.fields = { indexed(required(field("transitionOrderId", FieldType::Integer, "Transition order"))),
        indexed(required(field("partId", FieldType::Integer, "Part"))),
        field("quantity", FieldType::Number, "Quantity"), text("serialNumber", "Serial Number") };
    lines.relations = { { "part", "parts", "partId" }, { "order", "transition-orders", "transitionOrderId" } };
    // The transition order window's lines.
    declareWritable(lines, { "transitionOrderId", "partId", "quantity", "serialNumber" });
    lines.defaultSort = { "id||ASC" };
    return lines;
}

RecordKind partCrossReferencesKind()
{
    // Two parts that stand for each other: a link is kept once from each
    // side, so that each part lists the other.
    RecordKind links;
    links.path = "part-cross-references";
    links.fields = { indexed(required(field("partId", FieldType::Integer, "Part"))),
        required(field("otherId", FieldType::Integer, "Cross-referenced part")) };
    links.relations = { { "other", "parts", "otherId" } };
    // The part page's cross references.
    declareWritable(links, { "partId", "otherId" });
    links.defaultSort = { "id||ASC" };
    return links;
}

RecordKind stockOrdersKind()
{
    // Parts bought from a vendor into one warehouse; the lines are
    // "stock-order-parts".
    RecordKind orders;
    orders.path = "stock-orders";
    orders.fields = { required(field("date", FieldType::DateTime, "Date")), text("invoiceNumber", "Invoice Number"),
        indexed(field("vendorId", FieldType::Integer, "Vendor")),
        indexed(required(field("warehouseId", FieldType::Integer, "Warehouse"))) };
    orders.relations = { { "vendor", "vendors", "vendorId" }, { "warehouse", "warehouses", "warehouseId" },
        { "parts", "stock-order-parts", "stockOrderId", true } };
    orders.computed = { { "vendorName", FieldType::Text, "{vendor.name}", "Vendor" },
        { "warehouseName", FieldType::Text, "{warehouse.name}", "Warehouse" },
        { "partNumbers", FieldType::Text,
            "SELECT group_concat(p.\"partNumber\", ', ') FROM \"rec_stock_order_parts\" l JOIN \"rec_parts\" p"
            " ON p.id = l.\"partId\" AND p.tenant_id = l.tenant_id WHERE l.tenant_id = t0.tenant_id"
            " AND l.\"stockOrderId\" = {id}",
            "Part Numbers" },
        // Each line's price counts rounded to cents.
        { "total", FieldType::Number,
            "SELECT COALESCE(SUM(l.\"quantity\" * ROUND(l.\"price\", 2)), 0) FROM \"rec_stock_order_parts\" l"
            " WHERE l.tenant_id = t0.tenant_id AND l.\"stockOrderId\" = {id}",
            "Total" } };
    orders.attachments = true;
    // The stock order window (its warehouse on a new order: the kind's
    // rules).
    declareWritable(orders, { "date", "invoiceNumber", "vendorId", "warehouseId" });
    // Its total is what its lines make, counted as it is read.
    orders.counted = { "total" };
    orders.defaultSort = { "date||DESC", "id||DESC" };
    return orders;
}

RecordKind stockOrderPartsKind()
{
    RecordKind lines;
    lines.path = "stock-order-parts";
    lines.fields = { indexed(required(field("stockOrderId", FieldType::Integer, "Stock order"))),
        indexed(required(field("partId", FieldType::Integer, "Part"))),
        field("quantity", FieldType::Number, "Quantity"), field("price", FieldType::Number, "Price"),
        text("serialNumber", "Serial Number") };
    lines.relations = { { "part", "parts", "partId" }, { "order", "stock-orders", "stockOrderId" } };
    // The stock order window's lines.
    declareWritable(lines, { "stockOrderId", "partId", "quantity", "price", "serialNumber" });
    lines.defaultSort = { "id||ASC" };
    return lines;
}

} // namespace

std::vector<RecordKind> shopKinds()
{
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
    return { partsKind(), std::move(log), warehousesKind(), partStockKind(), transitionOrdersKind(),
        transitionOrderPartsKind(), stockOrdersKind(), stockOrderPartsKind(), partCrossReferencesKind() };
}

} // namespace localserver
