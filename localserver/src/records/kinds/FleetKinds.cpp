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
    kinds.push_back(driversKind());
    return kinds;
}

} // namespace localserver
