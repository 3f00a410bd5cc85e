#include "records/kinds/Kinds.h"

namespace localserver {

// The factoring and billing provider account of an invoicing company, one
// per company: the provider as its key name ("TAFS", "SaintJohn",
// "FactoringEmail"), the addresses and credentials the service submits
// invoices with, and how it submits them. "loggedIn" is the service's own:
// whether it holds a portal connection (Apex), made through the web sign-in.
RecordKind factoringProvidersKind()
{
    RecordKind providers;
    providers.path = "factoring-providers";
    providers.fields = { indexed(field("companyId", FieldType::Integer, "Invoicing company")),
        text("provider", "Provider"), text("name", "Name"),
        withDefault(field("sendOnlyApprovedOrdersFiles", FieldType::Bool, "Approved files only"), false),
        withDefault(field("active", FieldType::Bool, "Active"), true), text("email", "Email"),
        text("submittalFormEmail", "Submittal form email"), text("subject", "Subject"), text("host", "Host"),
        text("user", "User"), field("password", FieldType::Secret, "Password"), text("client", "Client"),
        field("accessKey", FieldType::Secret, "Access key"),
        withDefault(field("mergeFiles", FieldType::Bool, "Merge files"), false),
        withDefault(field("sendSubmittalForm", FieldType::Bool, "Submittal form"), false),
        withDefault(field("matchInvoicesByDriver", FieldType::Bool, "Match by driver"), false),
        withDefault(field("testEnv", FieldType::Bool, "Test environment"), false),
        sentBack(withDefault(field("loggedIn", FieldType::Bool, "Connected"), false)) };
    // The account's form in Preferences; the portal connection is the
    // service's, which the form sends as false on every save.
    declareWritable(providers,
        { "companyId", "provider", "name", "sendOnlyApprovedOrdersFiles", "active", "email",
            "submittalFormEmail", "subject", "host", "user", "password", "client", "accessKey", "mergeFiles",
            "sendSubmittalForm", "matchInvoicesByDriver", "testEnv" });
    providers.relations = { { "company", "companies", "companyId" } };
    // The preferences list the company's name as "invoicingCompany".
    providers.computed = { { "companyName", FieldType::Text, "{company.name}", "Invoicing company" },
        { "invoicingCompany", FieldType::Text, "{company.name}", "Invoicing company" } };
    providers.defaultSort = { "id||ASC" };
    return providers;
}

} // namespace localserver
