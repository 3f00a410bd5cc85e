#include "records/kinds/Kinds.h"

namespace localserver {

// The factoring and billing provider account of an invoicing company: the
// provider as its key name ("TAFS", "SaintJohn", "FactoringEmail") and
// whether only approved order documents go out with a submission.
RecordKind factoringProvidersKind()
{
    RecordKind providers;
    providers.path = "factoring-providers";
    providers.fields = { indexed(field("companyId", FieldType::Integer, "Invoicing company")),
        text("provider", "Provider"), text("name", "Name"),
        withDefault(field("sendOnlyApprovedOrdersFiles", FieldType::Bool, "Approved files only"), false),
        withDefault(field("active", FieldType::Bool, "Active"), true) };
    providers.defaultSort = { "id||ASC" };
    return providers;
}

} // namespace localserver
