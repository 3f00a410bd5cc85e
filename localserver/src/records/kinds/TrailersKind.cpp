#include "records/kinds/Kinds.h"

namespace localserver {

// A trailer of the fleet, known by its unit number ("5301").
RecordKind trailersKind()
{
    RecordKind trailers;
    trailers.path = "trailers";
    trailers.fields = { indexed(required(text("unitNumber", "Unit"))), text("type", "Type"),
        text("make", "Make"), field("year", FieldType::Integer, "Year"), text("vin", "VIN"),
        text("plate", "Plate"), text("plateState", "Plate state"),
        indexed(withDefault(field("active", FieldType::Bool, "Active"), true)) };
    trailers.counters = { { "files", "files", "" } };
    trailers.defaultSort = { "unitNumber||ASC" };
    trailers.attachments = true;
    trailers.children = { "comments" };
    return trailers;
}

} // namespace localserver
