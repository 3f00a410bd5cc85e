#include "records/kinds/Kinds.h"

namespace localserver {

// Vehicle inspections: a truck checked out ("outbound") or back in
// ("inbound"); an inbound inspection names its outbound one. Both keep
// files, photos (each with its comment) and comments. The list's other
// columns come with the list fields.
RecordKind vehicleInspectionsKind()
{
    RecordKind inspections;
    inspections.path = "vehicle-inspections";
    inspections.fields = { indexed(text("type", "Type")), field("date", FieldType::DateTime, "Date"),
        field("truckId", FieldType::Integer, "Truck"),
        field("outboundInspectionId", FieldType::Integer, "Outbound inspection") };
    inspections.defaultSort = { "id||DESC" };
    inspections.attachments = true;
    return inspections;
}

} // namespace localserver
