#include "records/kinds/Kinds.h"

namespace localserver {

// Comments on a record with attachments; those marked "alert" (also written
// and answered as "alertPopup") pop up when the record (or an order that uses
// it) is opened. The author and the last editor are the signed-in users.
RecordKind commentsKind()
{
    RecordKind comments;
    comments.path = "comments";
    comments.owned = true;
    comments.fields = { required(text("comments", "Comment")), field("score", FieldType::Number, "Score"),
        field("actionDate", FieldType::Date, "Date"),
        indexed(withDefault(field("alert", FieldType::Bool, "Alert"), false)),
        field("userId", FieldType::Integer, "User"), field("createdById", FieldType::Integer),
        field("date", FieldType::DateTime, "Comment date"), field("modifiedById", FieldType::Integer),
        field("modifiedDate", FieldType::DateTime, "Modified") };
    comments.aliases = { { "alertPopup", "alert" } };
    // The comment's form; its author, editor and their times are the
    // service's stamps.
    declareWritable(comments, { "comments", "score", "actionDate", "alert" });
    comments.computed = { { "createdByName", FieldType::Text, userNameOf("createdById"), "Created by" },
        { "modifiedByName", FieldType::Text, userNameOf("modifiedById"), "Modified by" },
        { "userType", FieldType::Integer,
            "SELECT m.user_type FROM memberships m WHERE m.user_id = {createdById} AND m.tenant_id = "
            "{tenant_id}",
            "User type" },
        // The mean score of the owner's comments that have one.
        { "averageScore", FieldType::Number,
            "SELECT AVG(c.\"score\") FROM \"rec_comments\" c WHERE c.tenant_id = {tenant_id} AND "
            "c.\"ownerKind\" = {ownerKind} AND c.\"ownerId\" = {ownerId}",
            "Average score" } };
    comments.defaultSort = { "id||ASC" };
    comments.authorStamps = true;
    return comments;
}

} // namespace localserver
