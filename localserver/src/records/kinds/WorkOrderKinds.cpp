#include "records/kinds/Kinds.h"

namespace localserver {
namespace {

RecordKind workOrdersKind()
{
    // Shop work on one truck or trailer for a customer: parts taken from
    // one warehouse and services done by mechanics. The lines are
    // "work-order-parts" and "work-order-services"; subtotal and tax total
    // are what they make (shop/WorkOrderTotals.h), which the client sends
    // back as it counted them too.
    RecordKind orders;
    orders.path = "work-orders";
    orders.fields = { field("date", FieldType::DateTime, "Date"),
        indexed(field("customerId", FieldType::Integer, "Customer")),
        indexed(field("truckId", FieldType::Integer, "Truck")),
        indexed(field("trailerId", FieldType::Integer, "Trailer")),
        indexed(field("warehouseId", FieldType::Integer, "Warehouse")),
        indexed(field("maintenanceId", FieldType::Integer, "Maintenance")),
        indexed(field("multipointInspectionId", FieldType::Integer, "MPV Inspection")),
        text("comments", "Comments"), text("invoiceNumber", "Invoice #"),
        withDefault(field("approved", FieldType::Bool, "Approved"), false),
        withDefault(field("taxable", FieldType::Bool, "Taxable"), false),
        // Percentages: the tax rate and what parts sell above their cost.
        withDefault(field("tax", FieldType::Number, "Tax"), 0),
        withDefault(field("margin", FieldType::Number, "Margin"), 0),
        withDefault(field("subtotal", FieldType::Number, "Subtotal"), 0),
        withDefault(field("taxTotal", FieldType::Number, "Tax Total"), 0) };
    orders.relations = { { "customer", "customers", "customerId" }, { "truck", "trucks", "truckId" },
        { "trailer", "trailers", "trailerId" }, { "warehouse", "warehouses", "warehouseId" } };
    orders.computed = { { "customerName", FieldType::Text, "{customer.name}", "Customer" },
        { "truckUnitNumber", FieldType::Text, "{truck.unitNumber}", "Truck" },
        { "trailerUnitNumber", FieldType::Text, "{trailer.unitNumber}", "Trailer" },
        { "warehouseName", FieldType::Text, "{warehouse.name}", "Warehouse" },
        { "total", FieldType::Number, "COALESCE({subtotal}, 0) + COALESCE({taxTotal}, 0)", "Total" },
        { "partNames", FieldType::Text,
            "SELECT group_concat(p.\"name\", ', ') FROM \"rec_work_order_parts\" l JOIN \"rec_parts\" p"
            " ON p.id = l.\"partId\" AND p.tenant_id = l.tenant_id WHERE l.tenant_id = t0.tenant_id"
            " AND l.\"workOrderId\" = {id}",
            "Parts" },
        // Each mechanic once, however many lines name them, in the order
        // they were first put on the work order.
        { "technician", FieldType::Text,
            "SELECT group_concat(t.\"name\", ', ') FROM (SELECT u.\"name\" AS \"name\", MIN(m.id) AS first"
            " FROM \"rec_work_order_service_mechanics\" m"
            " JOIN \"rec_work_order_services\" s ON s.id = m.\"workOrderServiceId\" AND s.tenant_id = "
            "m.tenant_id"
            " JOIN \"rec_users\" u ON u.id = m.\"mechanicId\" AND u.tenant_id = m.tenant_id"
            " WHERE m.tenant_id = t0.tenant_id AND s.\"workOrderId\" = {id}"
            " GROUP BY u.id ORDER BY first) t",
            "Technician" } };
    orders.attachments = true;
    // The work order window with the totals it counts from its lines
    // (approval with its right, an exported order's totals: the kind's rules)
    // and QuickBooks' invoice number. The maintenance record is the one its
    // save books ("createMaintenance"): the service's link.
    declareWritable(orders,
        { "date", "customerId", "truckId", "trailerId", "warehouseId", "multipointInspectionId", "comments",
            "invoiceNumber", "approved", "taxable", "tax", "margin", "subtotal", "taxTotal" });
    orders.counted = { "subtotal", "taxTotal" };
    orders.defaultSort = { "date||DESC", "id||DESC" };
    return orders;
}

RecordKind workOrderPartsKind()
{
    // A part line takes its units from the order's warehouse.
    RecordKind lines;
    lines.path = "work-order-parts";
    lines.fields = { indexed(required(field("workOrderId", FieldType::Integer, "Work order"))),
        indexed(required(field("partId", FieldType::Integer, "Part"))),
        field("quantity", FieldType::Number, "Quantity"), field("price", FieldType::Number, "Price"),
        field("salePrice", FieldType::Number, "Sale Price"), field("amount", FieldType::Number, "Amount"),
        text("serialNumber", "Serial Number") };
    lines.relations = { { "part", "parts", "partId" }, { "order", "work-orders", "workOrderId" } };
    // The work order window's part lines (prices with the approve right: the
    // kind's rules).
    declareWritable(
        lines, { "workOrderId", "partId", "quantity", "price", "salePrice", "amount", "serialNumber" });
    lines.defaultSort = { "id||ASC" };
    return lines;
}

RecordKind workOrderServicesKind()
{
    RecordKind lines;
    lines.path = "work-order-services";
    lines.fields = { indexed(required(field("workOrderId", FieldType::Integer, "Work order"))),
        indexed(required(field("serviceId", FieldType::Integer, "Service"))),
        field("quantity", FieldType::Number, "Quantity"), field("price", FieldType::Number, "Price"),
        field("salePrice", FieldType::Number, "Sale Price"), field("amount", FieldType::Number, "Amount"),
        text("description", "Description") };
    lines.relations = { { "service", "services", "serviceId" }, { "order", "work-orders", "workOrderId" } };
    // The work order window's service lines (prices with the approve right:
    // the kind's rules).
    declareWritable(
        lines, { "workOrderId", "serviceId", "quantity", "price", "salePrice", "amount", "description" });
    lines.defaultSort = { "id||ASC" };
    return lines;
}

RecordKind workOrderServiceMechanicsKind()
{
    // The staff users who did the work of one service line.
    RecordKind mechanics;
    mechanics.path = "work-order-service-mechanics";
    mechanics.fields = { indexed(required(field("workOrderServiceId", FieldType::Integer, "Service line"))),
        required(field("mechanicId", FieldType::Integer, "Mechanic")) };
    mechanics.relations = { { "mechanic", "users", "mechanicId" } };
    // The work order's service lines name their mechanics.
    declareWritable(mechanics, { "workOrderServiceId", "mechanicId" });
    mechanics.defaultSort = { "id||ASC" };
    return mechanics;
}

RecordKind servicesKind()
{
    // The shop's catalogue of services, which work orders list as their
    // service lines.
    RecordKind services;
    services.path = "services";
    services.fields = { required(text("name", "Name")),
        withDefault(field("price", FieldType::Number, "Price"), 0), text("description", "Description") };
    services.computed = { { "descriptionShort", FieldType::Text,
        "substr(COALESCE({description}, ''), 1, 100)", "Description" } };
    // The services page (a price with the approve right: the kind's rules).
    declareWritable(services, { "name", "price", "description" });
    services.defaultSort = { "name||ASC", "id||ASC" };
    return services;
}

} // namespace

std::vector<RecordKind> workOrderKinds()
{
    return { workOrdersKind(), workOrderPartsKind(), workOrderServicesKind(), workOrderServiceMechanicsKind(),
        servicesKind() };
}

} // namespace localserver
