#include "records/kinds/Kinds.h"

namespace localserver {
namespace {

// What charges codes and wire codes share: a named code of one account of
// an invoicing company, for the chosen users ([{id}]) and order statuses
// (numbers 1-3).
RecordKind codeKind(std::string path)
{
    RecordKind kind;
    kind.path = std::move(path);
    kind.fields = { indexed(required(text("name", "Name"))), text("description", "Description"),
        indexed(field("accountId", FieldType::Integer, "Account")),
        indexed(withDefault(field("active", FieldType::Bool, "Active"), true)),
        withDefault(field("requireOrderNumber", FieldType::Bool, "Order number required"), false),
        field("users", FieldType::Json, "Users"), field("moveStatuses", FieldType::Json, "Order statuses") };
    // The code's form.
    declareWritable(kind,
        { "name", "description", "accountId", "active", "requireOrderNumber", "users", "moveStatuses" });
    kind.relations = { { "account", "accounts", "accountId" } };
    kind.computed = {
        { "invoicingCompanyId", FieldType::Integer,
            "SELECT a.\"companyId\" FROM \"rec_accounts\" a WHERE a.id = {accountId}", "Invoicing company" },
        { "invoicingCompany", FieldType::Text,
            "SELECT c.\"name\" FROM \"rec_accounts\" a JOIN \"rec_companies\" c ON c.id = a.\"companyId\" "
            "WHERE a.id = {accountId}",
            "Invoicing company" },
        { "expenseAccount", FieldType::Text,
            "SELECT a.\"name\" FROM \"rec_accounts\" a WHERE a.id = {accountId}", "Expense account" },
        { "descriptionShort", FieldType::Text,
            "CASE WHEN length({description}) > 50 THEN substr({description}, 1, 47) || '...' ELSE "
            "{description} END",
            "Description" },
        // The express code page looks a wire code's company up under this name.
        { "expenseAccountCompanyId", FieldType::Integer,
            "SELECT a.\"companyId\" FROM \"rec_accounts\" a WHERE a.id = {accountId}", "Invoicing company" },
        // Every code, whatever its statuses: a code issued outside an order
        // is checked against the order's status by the page itself.
        { "fullOrderStatus", FieldType::Integer, "1", "Any order status" },
        // The number of statuses the code is limited to (0: issued in any).
        { "emptyOrderStatus", FieldType::Integer, "json_array_length(COALESCE({moveStatuses}, '[]'))",
            "Order statuses" },
    };
    kind.defaultSort = { "name||ASC" };
    return kind;
}

} // namespace

std::vector<RecordKind> codeKinds()
{
    RecordKind charges = codeKind("charges-codes");
    charges.fields.push_back(withDefault(text("type", "Type"), "Deduction"));
    declareWritable(charges, { "type" });
    RecordKind wires = codeKind("wire-codes");
    // Offered for deduction from drivers when settlements are generated.
    wires.fields.push_back(withDefault(field("addToSettlement", FieldType::Bool, "Add to settlement"), true));
    declareWritable(wires, { "addToSettlement" });
    return { std::move(charges), std::move(wires) };
}

} // namespace localserver
