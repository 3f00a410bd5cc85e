#include "records/kinds/Kinds.h"

namespace localserver {

std::vector<RecordKind> changeLogKinds()
{
    // One entry per create ("I"), update ("U") and delete ("D") that a
    // signed-in user made through the record store (RecordStore writes them).
    RecordKind log;
    log.path = "changes-logs";
    log.fields
        = { indexed(required(text("TableName", "Table"))), field("RecordID", FieldType::Integer, "Record"),
              required(text("Action", "Action")), indexed(field("UserID", FieldType::Integer, "User")),
              text("Email", "E-mail"), indexed(field("CreatedAt", FieldType::DateTime, "Time")) };
    log.defaultSort = { "CreatedAt||DESC" };
    return { std::move(log) };
}

} // namespace localserver
