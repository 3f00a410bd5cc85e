#include "records/kinds/Kinds.h"

namespace localserver {

std::vector<RecordKind> fleetKinds()
{
    std::vector<RecordKind> kinds;

    RecordKind customers;
    customers.path = "customers";
    customers.fields = { indexed(required(text("name", "Name"))), text("companyName", "Company name"),
        text("address", "Address"), text("city", "City"), indexed(text("state", "State")), text("zip", "ZIP"),
        text("country", "Country"), text("mcNumber", "MC number"), text("dotNumber", "DOT number"),
        text("phone", "Phone"), text("email", "E-mail"),
        indexed(withDefault(field("active", FieldType::Bool, "Active"), true)),
        withDefault(field("balance", FieldType::Number, "Balance"), 0),
        field("creditLimit", FieldType::Number, "Credit limit") };
    customers.relations = { { "orders", "orders", "customerId", true } };
    customers.counters = { { "orders", "orders", "customerId" }, { "files", "files", "" } };
    customers.hints = { { HintSpec::Kind::Color, {}, { { "active", { { "$eq", false } } } }, "#9e9e9e" },
        { HintSpec::Kind::ToolTip, {}, { { "active", { { "$eq", false } } } }, "Inactive customer" } };
    customers.defaultSort = { "name||ASC" };
    customers.attachments = true;
    kinds.push_back(std::move(customers));

    RecordKind drivers;
    drivers.path = "drivers";
    drivers.fields = { required(text("firstName", "First name")),
        indexed(required(text("lastName", "Last name"))), text("phone", "Phone"), text("email", "E-mail"),
        text("licenseNumber", "License"), text("licenseState", "License state"),
        indexed(field("licenseExpiration", FieldType::Date, "License expires")),
        field("hireDate", FieldType::Date, "Hired"),
        indexed(withDefault(field("active", FieldType::Bool, "Active"), true)),
        field("payRate", FieldType::Number, "Pay rate"),
        // The driver groups the driver belongs to (ids) and the one they default to.
        field("groupIds", FieldType::Json, "Groups"),
        field("defaultGroupId", FieldType::Integer, "Default group") };
    drivers.computed = { { "fullName", FieldType::Text, "{firstName} || ' ' || {lastName}", "Name" } };
    drivers.counters = { { "orders", "orders", "driverId" }, { "files", "files", "" } };
    drivers.hints = { { HintSpec::Kind::Color, "licenseExpiration",
                          { { "licenseExpiration", { { "$ltSD", "now()" } } } }, "#eb5858" },
        { HintSpec::Kind::ToolTip, "licenseExpiration", { { "licenseExpiration", { { "$ltSD", "now()" } } } },
            "License expired" } };
    drivers.defaultSort = { "lastName||ASC", "firstName||ASC" };
    drivers.attachments = true;
    drivers.children = { "comments" };
    kinds.push_back(std::move(drivers));

    RecordKind orders;
    orders.path = "orders";
    orders.fields = { indexed(required(text("orderNumber", "Order"))),
        indexed(field("customerId", FieldType::Integer, "Customer")),
        indexed(field("driverId", FieldType::Integer, "Driver")),
        indexed(withDefault(text("status", "Status"), "Booked")),
        indexed(field("pickupDate", FieldType::Date, "Pickup")),
        field("deliveryDate", FieldType::Date, "Delivery"), text("pickupCity", "From"),
        text("deliveryCity", "To"), indexed(field("rate", FieldType::Number, "Rate")),
        field("miles", FieldType::Integer, "Miles"),
        withDefault(field("late", FieldType::Bool, "Late"), false), text("notes", "Notes"),
        field("bookedAt", FieldType::DateTime, "Booked at"),
        indexed(field("truckId", FieldType::Integer, "Truck")),
        field("deliveryLocationId", FieldType::Integer, "Delivery location"),
        indexed(field("deliveredAt", FieldType::DateTime, "Delivered at")),
        field("preplanningRoutes", FieldType::Json, "Planned routes"),
        // The order groups the order belongs to (ids).
        field("groupIds", FieldType::Json, "Groups") };
    orders.relations = { { "customer", "customers", "customerId" }, { "driver", "drivers", "driverId" },
        { "truck", "trucks", "truckId" }, { "deliveryLocation", "locations", "deliveryLocationId" } };
    orders.computed = { { "billCustomerName", FieldType::Text, "{customer.name}", "Bill customer" },
        { "driverName", FieldType::Text, "{driver.firstName} || ' ' || {driver.lastName}", "Driver" },
        { "orderTrucks", FieldType::Text, "{truck.unitNumber}", "Truck" } };
    orders.defaultRelations = { "customer" };
    // The orders search: pick-up and delivery within a radius of a saved
    // location or a zip code, and orders of any of the chosen groups.
    orders.nearbyFilters = { { "pickupLocationId", "pickupZip", "pickupRadius", "pickupZip", "", "" },
        { "deliveryLocationId", "deliveryZip", "deliveryRadius", "deliveryZip", "", "" } };
    orders.idListFilters = { { "groups", "groupIds" } };
    orders.counters = { { "files", "files", "" } };
    orders.hints = { { HintSpec::Kind::Color, {}, { { "late", { { "$eq", true } } } }, "#ff9933" },
        { HintSpec::Kind::ToolTip, {}, { { "late", { { "$eq", true } } } }, "Delivery is late" },
        { HintSpec::Kind::Color, "rate", { { "rate", { { "$gte", 5000 } } } }, "#4caf50" } };
    orders.defaultSort = { "pickupDate||DESC" };
    orders.attachments = true;
    orders.children = { "movements" };
    kinds.push_back(std::move(orders));

    return kinds;
}

} // namespace localserver
