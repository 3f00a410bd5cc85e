#include "records/kinds/Kinds.h"

namespace localserver {

RecordKind driversKind()
{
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
    return drivers;
}

} // namespace localserver
