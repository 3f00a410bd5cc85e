#include "records/kinds/Kinds.h"

namespace localserver {

// An account of the company at an ELD provider, from which drivers and
// trucks can be imported; only active accounts are offered.
RecordKind eldProvidersKind()
{
    RecordKind providers;
    providers.path = "eld-providers";
    providers.fields = { required(text("provider", "Provider")), required(text("name", "Name")),
        indexed(withDefault(field("active", FieldType::Bool, "Active"), true)),
        // The service's Motive connection, made through the web sign-in.
        withDefault(field("loggedIn", FieldType::Bool, "Connected"), false),
        // The company the account's drivers and trucks belong to, and whether
        // the service imports new ones by itself.
        field("companyId", FieldType::Integer, "Company"),
        withDefault(field("importTrucks", FieldType::Bool, "Import trucks"), false),
        withDefault(field("importDrivers", FieldType::Bool, "Import drivers"), false) };
    providers.relations = { { "company", "companies", "companyId" } };
    providers.computed = { { "companyName", FieldType::Text, "{company.name}", "Company" } };
    providers.defaultSort = { "id||ASC" };
    return providers;
}

} // namespace localserver
