#include "records/kinds/Kinds.h"

namespace localserver {

// How an invoicing company is connected to QuickBooks, one per company:
// "type" the key name ("Online" or "Desktop"), the accounts and items its
// exports post to, and the switches of the exports. "loggedIn" is the
// service's own, set by the web sign-in; "realmId" names the company's
// QuickBooks Online company, whose tokens the service hands out.
RecordKind quickBooksProvidersKind()
{
    RecordKind providers;
    providers.path = "quickbooks-providers";
    providers.fields = { indexed(field("companyId", FieldType::Integer, "Invoicing company")),
        withDefault(text("type", "Type"), "Online"), text("bankAccount", "Bank account"),
        text("invoiceMemo", "Invoice memo"), text("invoiceItem", "Invoice item"),
        text("invoiceItemOwner", "Invoice item (owner)"), text("invoiceItemLease", "Invoice item (lease)"),
        withDefault(field("rewriteExisting", FieldType::Bool, "Rewrite existing"), false),
        withDefault(field("generateInvoice", FieldType::Bool, "Generate invoice"), false),
        withDefault(field("sandbox", FieldType::Bool, "Sandbox"), false),
        withDefault(field("useChecks", FieldType::Bool, "Use checks"), false),
        field("fuelCardsAccountId", FieldType::Integer, "Fuel cards account"),
        field("fuelCardsOwnerAccountId", FieldType::Integer, "Fuel cards account (owner)"),
        field("fuelCardsLeaseAccountId", FieldType::Integer, "Fuel cards account (lease)"),
        field("moneyCodesAccountId", FieldType::Integer, "Money codes account"),
        field("moneyCodesOwnerAccountId", FieldType::Integer, "Money codes account (owner)"),
        field("moneyCodesLeaseAccountId", FieldType::Integer, "Money codes account (lease)"),
        field("paycheckAccountId", FieldType::Integer, "Paycheck account"),
        field("paycheckOwnerAccountId", FieldType::Integer, "Paycheck account (owner)"),
        field("paycheckLeaseAccountId", FieldType::Integer, "Paycheck account (lease)"),
        field("paycheckStaffAccountId", FieldType::Integer, "Paycheck account (staff)"),
        field("paycheckAccountIdStaff", FieldType::Integer, "Staff paycheck account"),
        field("tollsAccountId", FieldType::Integer, "Tolls account"),
        field("tollsOwnerAccountId", FieldType::Integer, "Tolls account (owner)"),
        field("tollsLeaseAccountId", FieldType::Integer, "Tolls account (lease)"),
        field("chargesStaffAccountId", FieldType::Integer, "Staff charges account"),
        text("realmId", "QuickBooks company"),
        withDefault(field("loggedIn", FieldType::Bool, "Connected"), false) };
    providers.relations = { { "company", "companies", "companyId" } };
    providers.computed = { { "companyName", FieldType::Text, "{company.name}", "Invoicing company" } };
    // The company's QuickBooks settings page; the company it connected to
    // ("realmId") and the connection itself are the sign-in's.
    for (const FieldSpec &field : providers.fields)
        if (field.name != "realmId" && field.name != "loggedIn")
            providers.writable.push_back(field.name);
    providers.defaultSort = { "id||ASC" };
    return providers;
}

} // namespace localserver
