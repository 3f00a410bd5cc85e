#include "records/kinds/Kinds.h"

namespace localserver {

// An in-app notification of one user: the service's HTML text (it may link
// to records, lists and conversations), when it was made and whether the
// user has read it. Only its user reads or marks it (NotificationRoutes).
RecordKind notificationsKind()
{
    RecordKind notifications;
    notifications.path = "notifications";
    notifications.fields = { indexed(required(field("userId", FieldType::Integer, "User"))),
        text("message", "Message"), field("date", FieldType::DateTime, "Date"),
        indexed(withDefault(field("wasRead", FieldType::Bool, "Read"), false)) };
    // A user marks his own as read; the service writes them.
    declareWritable(notifications, { "wasRead" });
    notifications.defaultSort = { "date||DESC", "id||DESC" };
    return notifications;
}

} // namespace localserver
