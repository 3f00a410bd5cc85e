#include "records/kinds/Kinds.h"

namespace localserver {

// A list with one field of every kind of column the client's grid shows,
// for the client's table tests (only with --test-hooks). Every 7th row is
// coloured, row 3 has a coloured amount, row 2 a row tool tip and row 5 a
// tool tip on its name.
RecordKind testGridKind()
{
    RecordKind kind;
    kind.path = "test-grid";
    kind.fields = { indexed(field("seq", FieldType::Integer, "Seq")), text("name", "Name"),
        field("amount", FieldType::Number, "Amount"), field("paid", FieldType::Bool, "Paid"),
        field("dueDate", FieldType::Date, "Due"), field("pickedUpAt", FieldType::DateTime, "Picked up"),
        field("rate", FieldType::Number, "Rate"), field("share", FieldType::Number, "Share"),
        text("phone", "Phone"), text("website", "Website"), field("status", FieldType::Integer, "Status"),
        text("fileTypes", "File types"), field("flagged", FieldType::Bool, "Flagged"),
        withDefault(field("active", FieldType::Bool, "Active"), true) };
    kind.hints = { { HintSpec::Kind::Color, {}, { { "flagged", { { "$eq", true } } } }, "#ffd966" },
        { HintSpec::Kind::Color, "amount", { { "seq", { { "$eq", 3 } } } }, "#ff8080" },
        { HintSpec::Kind::ToolTip, {}, { { "seq", { { "$eq", 2 } } } }, "Second row" },
        { HintSpec::Kind::ToolTip, "name", { { "seq", { { "$eq", 5 } } } }, "Fifth name" } };
    // The client's table tests edit every column of it.
    for (const FieldSpec &field : kind.fields)
        kind.writable.push_back(field.name);
    kind.defaultSort = { "seq||ASC" };
    return kind;
}

} // namespace localserver
