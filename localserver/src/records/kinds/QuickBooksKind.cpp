#include "records/kinds/Kinds.h"

namespace localserver {

// The links of records with QuickBooks: one per exported item and company,
// "itemType" the item's type number (4 for an order's invoice), "qbListId"
// the item's id in QuickBooks.
RecordKind quickBooksKind()
{
    RecordKind links;
    links.path = "quickbooks";
    links.fields = { indexed(required(field("itemType", FieldType::Integer, "Item type"))),
        indexed(required(field("itemId", FieldType::Integer, "Item"))),
        indexed(required(field("companyId", FieldType::Integer, "Company"))),
        text("qbListId", "QuickBooks id") };
    links.relations = { { "company", "companies", "companyId" } };
    // The program's QuickBooks export links each record it exported.
    declareWritable(links, { "itemType", "itemId", "companyId", "qbListId" });
    links.defaultSort = { "id||ASC" };
    return links;
}

} // namespace localserver
