#include "records/kinds/Kinds.h"

namespace localserver {

std::vector<RecordKind> integrationKinds()
{
    // The EDI services the company exchanges load tenders through; the
    // service calls a provider at "url" with "apiKey".
    RecordKind ediProviders;
    ediProviders.path = "edi-providers";
    ediProviders.fields = { required(text("name", "Name")), field("companyId", FieldType::Integer, "Company"),
        text("url", "URL"), credential(text("apiKey", "API key")),
        indexed(withDefault(field("active", FieldType::Bool, "Active"), true)) };
    // The provider's form in Preferences.
    declareWritable(ediProviders, { "name", "companyId", "url", "apiKey", "active" });
    ediProviders.relations = { { "company", "companies", "companyId" } };
    ediProviders.computed = { { "companyName", FieldType::Text, "{company.name}", "Company" } };
    ediProviders.defaultSort = { "name||ASC" };

    // A customer that tenders its loads through one of the providers, under
    // the id the partner knows the carrier by; "updateInterval" is how often
    // the service reports the load's position (a key name, "OneDay").
    RecordKind ediPartnerships;
    ediPartnerships.path = "edi-partnerships";
    ediPartnerships.fields = { field("providerId", FieldType::Integer, "Provider"),
        field("customerId", FieldType::Integer, "Customer"), text("partnershipId", "Partnership ID"),
        withDefault(text("updateInterval", "Update interval"), "FifteenMinutes"),
        withDefault(field("sendUpdatesOnDispatch", FieldType::Bool, "Updates on dispatch"), false) };
    // The partnership's form in Preferences.
    declareWritable(ediPartnerships,
        { "providerId", "customerId", "partnershipId", "updateInterval", "sendUpdatesOnDispatch" });
    ediPartnerships.relations
        = { { "provider", "edi-providers", "providerId" }, { "customer", "customers", "customerId" } };
    ediPartnerships.computed = { { "providerName", FieldType::Text, "{provider.name}", "Provider" },
        { "customerName", FieldType::Text, "{customer.name}", "Customer" } };
    ediPartnerships.defaultSort = { "partnershipId||ASC" };
    // The tenders page chooses partnerships from the plain list.
    ediPartnerships.plainCollection = true;

    // The company's accounts at outside services (maps, text messages,
    // tracking, inspection feeds), one "type" key each. What only some types
    // carry is kept in "additionalData", as the service answers it.
    RecordKind serviceProviders;
    serviceProviders.path = "service-providers";
    serviceProviders.fields = { indexed(required(text("type", "Type"))), text("login", "Login"),
        credential(text("password", "Password")), withDefault(field("sandbox", FieldType::Bool, "Sandbox"), false),
        indexed(withDefault(field("active", FieldType::Bool, "Active"), true)),
        field("additionalData", FieldType::Json, "Settings") };
    // The account's form in Preferences (what its type adds, as the route
    // keeps it in "additionalData").
    declareWritable(serviceProviders, { "type", "login", "password", "sandbox", "active", "additionalData" });
    serviceProviders.defaultSort = { "id||ASC" };

    // Keys that outside programs reach the service's interface with; the
    // service makes "apiKey" and stamps "lastUsed".
    RecordKind apiKeys;
    apiKeys.path = "api-keys";
    apiKeys.fields = { required(text("name", "Name")), withDefault(text("type", "Type"), "Read"),
        withDefault(text("service", "Service"), "ApiV1"),
        indexed(withDefault(field("active", FieldType::Bool, "Active"), true)), credential(text("apiKey", "API key")),
        field("lastUsed", FieldType::DateTime, "Last used") };
    // The key's form in Preferences; the key itself and when it was last used
    // are the service's.
    declareWritable(apiKeys, { "name", "type", "service", "active" });
    apiKeys.aliases = { { "lastUsedDate", "lastUsed" } };
    apiKeys.defaultSort = { "name||ASC" };

    // The company's outgoing e-mail accounts: "type" (General, User,
    // Settlements, Invoicing) says which mail an account carries, "authType"
    // how it leaves (the service's Default sender, a Custom SMTP server, or a
    // hosted mail account connected through the web sign-in, "loggedIn").
    RecordKind smtpProviders;
    smtpProviders.path = "email-smtp-providers";
    smtpProviders.fields = { indexed(withDefault(text("type", "Type"), "General")),
        withDefault(text("authType", "Provider"), "Default"), text("emailFrom", "Email from"),
        text("senderDisplayName", "Sender name"), text("emailReplyTo", "Reply-to"),
        text("emailSmtpHost", "Server"), withDefault(field("emailSmtpPort", FieldType::Integer, "Port"), 587),
        withDefault(field("emailSmtpEncryption", FieldType::Bool, "Encryption"), true),
        text("emailSmtpUsername", "Username"), field("emailSmtpPassword", FieldType::Secret, "Password"),
        field("userId", FieldType::Integer, "User"),
        field("companyId", FieldType::Integer, "Invoicing company"),
        withDefault(field("loggedIn", FieldType::Bool, "Connected"), false) };
    // The account's form in Preferences; the web sign-in's connection is the
    // service's.
    declareWritable(smtpProviders,
        { "type", "authType", "emailFrom", "senderDisplayName", "emailReplyTo", "emailSmtpHost",
            "emailSmtpPort", "emailSmtpEncryption", "emailSmtpUsername", "emailSmtpPassword", "userId",
            "companyId" });
    smtpProviders.relations = { { "user", "users", "userId" }, { "company", "companies", "companyId" } };
    smtpProviders.computed = { { "userName", FieldType::Text, "{user.name}", "User" },
        { "companyName", FieldType::Text, "{company.name}", "Invoicing company" } };
    smtpProviders.defaultSort = { "id||ASC" };

    return { std::move(ediProviders), std::move(ediPartnerships), std::move(serviceProviders),
        std::move(apiKeys), std::move(smtpProviders) };
}

} // namespace localserver
