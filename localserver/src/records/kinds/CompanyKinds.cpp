#include "records/kinds/Kinds.h"

namespace localserver {

std::vector<RecordKind> companyKinds()
{
    std::vector<RecordKind> kinds;

    // The tenant's own companies (one of them is the tenant itself, named by
    // the "CompanyID" setting); "companies/invoicing-list" offers the active ones.
    RecordKind companies;
    companies.path = "companies";
    companies.fields = { indexed(required(text("name", "Name"))), text("extraData", "Extra data"),
        withDefault(field("iftaReport", FieldType::Bool, "IFTA report"), false),
        indexed(withDefault(field("active", FieldType::Bool, "Active"), true)),
        // The default charges of staff pay are set up for this invoicing company.
        withDefault(field("defaultChargesSet", FieldType::Bool, "Default charges"), false) };
    companies.defaultSort = { "name||ASC" };
    companies.attachments = true; // its documents
    kinds.push_back(std::move(companies));

    return kinds;
}

} // namespace localserver
