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
        field("creditLimit", FieldType::Number, "Credit limit"),
        field("salesUserIds", FieldType::Json, "Sales users") };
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
        withDefault(field("sendPayUnit", FieldType::Bool, "Send pay unit"), false),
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

    return kinds;
}

} // namespace localserver
