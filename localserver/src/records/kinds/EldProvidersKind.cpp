#include "records/kinds/Kinds.h"

namespace localserver {

// An account of a company at an ELD provider, from which drivers and
// trucks are imported and the hours of service come; only active accounts
// are offered. "provider" and the three matching choices are key names. An
// ELD account keeps the address and login of the provider's portal ("host",
// "login", "password"); the password and the API key are kept encrypted.
RecordKind eldProvidersKind()
{
    RecordKind providers;
    providers.path = "eld-providers";
    providers.fields = { required(text("provider", "Provider")), indexed(required(text("name", "Name"))),
        indexed(withDefault(field("active", FieldType::Bool, "Active"), true)),
        indexed(field("companyId", FieldType::Integer, "Company")),
        field("apiKey", FieldType::Secret, "API key"), text("host", "Portal"), text("login", "Portal login"),
        field("password", FieldType::Secret, "Portal password"),
        withDefault(text("matchDocumentBy", "Match documents by"), "LoadNumber"),
        withDefault(text("matchDriverBy", "Match drivers by"), "PhoneNumber"),
        withDefault(text("matchTruckBy", "Match trucks by"), "UnitNumber"),
        withDefault(field("importDrivers", FieldType::Bool, "Import drivers"), true),
        withDefault(field("importTrucks", FieldType::Bool, "Import trucks"), true),
        // The service's Motive connection, made through the web sign-in.
        withDefault(field("loggedIn", FieldType::Bool, "Connected"), false) };
    // The account's form in Preferences; the web sign-in's connection is the
    // service's.
    declareWritable(providers,
        { "provider", "name", "active", "companyId", "apiKey", "host", "login", "password", "matchDocumentBy",
            "matchDriverBy", "matchTruckBy", "importDrivers", "importTrucks" });
    providers.relations = { { "company", "companies", "companyId" } };
    providers.computed = { { "companyName", FieldType::Text, "{company.name}", "Company" } };
    providers.defaultSort = { "id||ASC" };
    return providers;
}

// An account of the tenant at a toll pass program ("provider" a key name:
// EZPass, IPass, Bestpass, Ktag, Expresstoll, PrePass), whose transactions
// are taken from "startDate" on. The password and the API key are kept
// encrypted.
RecordKind tollProvidersKind()
{
    RecordKind providers;
    providers.path = "toll-providers";
    providers.fields = { required(text("provider", "Provider")), indexed(required(text("name", "Name"))),
        indexed(withDefault(field("active", FieldType::Bool, "Active"), true)), text("login", "Login"),
        field("password", FieldType::Secret, "Password"), text("clientId", "Client ID"),
        text("accountNumber", "Account number"), field("apiKey", FieldType::Secret, "API key"),
        required(field("startDate", FieldType::Date, "Start date")),
        // What the last connection to the program reported.
        text("status", "Status"), field("lastConnectionDate", FieldType::DateTime, "Last connection") };
    // The account's form in Preferences; what the last connection reported is
    // the service's.
    declareWritable(providers,
        { "provider", "name", "active", "login", "password", "clientId", "accountNumber", "apiKey",
            "startDate" });
    providers.defaultSort = { "name||ASC" };
    return providers;
}

} // namespace localserver
