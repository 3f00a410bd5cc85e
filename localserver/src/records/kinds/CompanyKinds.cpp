#include "records/kinds/Kinds.h"

#include <algorithm>

namespace localserver {

std::vector<RecordKind> companyKinds()
{
    std::vector<RecordKind> kinds;

    // The tenant's own companies (one of them is the tenant itself, named by
    // the "CompanyID" setting); "companies/invoicing-list" offers the active ones.
    RecordKind companies;
    companies.path = "companies";
    companies.fields = { indexed(required(text("name", "Name"))), text("extraData", "Extra data"),
        // The ELD connection ("Samsara") whose miles the IFTA report imports.
        text("iftaMilesConnection", "IFTA miles connection"),
        withDefault(field("iftaReport", FieldType::Bool, "IFTA report"), false),
        indexed(withDefault(field("active", FieldType::Bool, "Active"), true)),
        // The default charges of staff pay are set up for this invoicing company.
        withDefault(field("defaultChargesSet", FieldType::Bool, "Default charges"), false),
        // The profile, and the bank data of the company's NACHA payment files.
        text("companyName", "Company name"), text("firstName", "First name"), text("lastName", "Last name"),
        text("address", "Address"), text("city", "City"), text("state", "State"), text("zip", "ZIP"),
        text("country", "Country"), text("phoneNumber", "Phone"), text("faxNumber", "Fax"),
        text("email", "E-mail"), text("mcNumber", "MC number"), text("usdot", "USDOT"),
        text("usdotPin", "USDOT PIN"), text("taxId", "Tax id"), text("comments", "Comments"),
        text("bankName", "Bank name"), text("bankNumber", "Bank number"),
        text("originatorIdentifier", "Originator identifier"), guarded(text("accountNumber", "Account number")),
        guarded(text("routing", "Routing number")), withDefault(text("businessType", "Business type"), "None"),
        text("macropointId", "Macropoint id"),
        // The account of its money codes (wire codes) in its QuickBooks settings.
        field("moneyCodesAccountId", FieldType::Integer, "Money codes account") };
    // The company's page; its IFTA connection, its staff charges' setup, its
    // QuickBooks money codes account and the routes' extra data are the
    // service's.
    declareWritable(companies,
        { "name", "companyName", "firstName", "lastName", "address", "city", "state", "zip", "country",
            "phoneNumber", "faxNumber", "email", "mcNumber", "usdot", "usdotPin", "taxId", "comments",
            "bankName", "bankNumber", "originatorIdentifier", "accountNumber", "routing", "businessType",
            "macropointId", "active" });
    companies.counters = { { "files", "files", "" } };
    companies.defaultSort = { "name||ASC" };
    companies.attachments = true; // its documents
    kinds.push_back(std::move(companies));

    return kinds;
}

void addCompanyFields(std::vector<RecordKind> &kinds)
{
    const auto files = std::find_if(kinds.begin(), kinds.end(),
        [](const RecordKind &kind) { return kind.path == "files" && kind.owned; });
    if (files == kinds.end() || files->computedField("documentTypeName"))
        return;
    // The name of the type a company's or driver's document is filed under.
    files->computed.push_back({ "documentTypeName", FieldType::Text,
        "SELECT t.\"name\" FROM \"rec_company_document_types\" t WHERE {ownerKind} = 'companies' AND t.id = "
        "{documentTypeId} AND t.tenant_id = {tenant_id} UNION ALL SELECT t.\"name\" FROM "
        "\"rec_driver_document_types\" t WHERE {ownerKind} = 'drivers' AND t.id = {documentTypeId} AND "
        "t.tenant_id = {tenant_id}",
        "Document type" });
}

} // namespace localserver
