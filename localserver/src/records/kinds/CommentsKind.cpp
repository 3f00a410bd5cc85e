#include "records/kinds/Kinds.h"

namespace localserver {

// Comments on a driver, truck or trailer; those marked "alert" pop up when
// the record (or an order that uses it) is opened.
RecordKind commentsKind()
{
    RecordKind comments;
    comments.path = "comments";
    comments.owned = true;
    comments.fields = { required(text("comments", "Comment")), field("score", FieldType::Number, "Score"),
        field("actionDate", FieldType::Date, "Date"),
        indexed(withDefault(field("alert", FieldType::Bool, "Alert"), false)),
        field("userId", FieldType::Integer, "User") };
    comments.defaultSort = { "id||ASC" };
    return comments;
}

} // namespace localserver
