#include "records/kinds/Kinds.h"

namespace localserver {

// A power unit of the fleet, known by its unit number ("101").
RecordKind trucksKind()
{
    RecordKind trucks;
    trucks.path = "trucks";
    trucks.fields = { indexed(required(text("unitNumber", "Unit"))), text("make", "Make"),
        text("model", "Model"), field("year", FieldType::Integer, "Year"), text("vin", "VIN"),
        text("plate", "Plate"), text("plateState", "Plate state"),
        indexed(withDefault(field("active", FieldType::Bool, "Active"), true)),
        field("driverId", FieldType::Integer, "Driver"), field("coDriverId", FieldType::Integer, "Co-driver"),
        field("trailerId", FieldType::Integer, "Trailer"), field("locationId", FieldType::Integer, "Location"),
        field("locationDate", FieldType::DateTime, "At location since"), text("eldId", "ELD id"),
        // The truck groups the truck belongs to (ids) and the one it defaults to.
        field("groupIds", FieldType::Json, "Groups"),
        field("defaultGroupId", FieldType::Integer, "Default group") };
    trucks.counters = { { "orders", "orders", "truckId" }, { "files", "files", "" } };
    trucks.defaultSort = { "unitNumber||ASC" };
    trucks.attachments = true;
    trucks.children = { "comments" };
    return trucks;
}

} // namespace localserver
