#include "records/kinds/Kinds.h"

namespace localserver {

// The company's EDI providers and its customers' partnerships with them.
std::vector<RecordKind> ediKinds()
{
    RecordKind providers;
    providers.path = "edi-providers";
    // The invoicing company the provider belongs to; the key is kept as a secret.
    providers.fields = { indexed(required(text("name", "Name"))),
        indexed(field("companyId", FieldType::Integer, "Company")), text("url", "URL"),
        field("apiKey", FieldType::Secret, "API key"),
        withDefault(field("active", FieldType::Bool, "Active"), true) };
    providers.computed = { { "companyName", FieldType::Text,
        "SELECT c.\"name\" FROM \"rec_companies\" c WHERE c.id = {companyId} AND c.tenant_id = {tenant_id}",
        "Company" } };
    providers.defaultSort = { "name||ASC" };

    RecordKind partnerships;
    partnerships.path = "edi-partnerships";
    // "updateInterval" is a key name: "FifteenMinutes", "OneDay" ...
    partnerships.fields = { indexed(required(field("providerId", FieldType::Integer, "Provider"))),
        indexed(required(field("customerId", FieldType::Integer, "Customer"))),
        required(text("partnershipId", "Partnership ID")),
        withDefault(text("updateInterval", "Update interval"), "FifteenMinutes"),
        withDefault(field("sendUpdatesOnDispatch", FieldType::Bool, "Updates on dispatch"), false) };
    partnerships.relations
        = { { "provider", "edi-providers", "providerId" }, { "customer", "customers", "customerId" } };
    partnerships.defaultSort = { "id||ASC" };
    return { providers, partnerships };
}

} // namespace localserver
