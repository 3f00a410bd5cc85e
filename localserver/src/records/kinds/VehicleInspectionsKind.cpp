#include "records/kinds/Kinds.h"

#include "records/kinds/InspectionChecklists.h"

namespace localserver {

// Vehicle inspections: a truck handed to a driver ("Outbound") or returned
// by one ("Inbound"); an inbound inspection names its outbound one. Each
// holds the 31-point checklist (a flag and a comment per point), the keys
// handed over, the fuel and DEF gauges and the stickers on the truck. They
// keep files, photos (each with its comment) and comments. The list's other
// columns come with the list fields.
RecordKind vehicleInspectionsKind()
{
    RecordKind inspections;
    inspections.path = "vehicle-inspections";
    inspections.fields = { field("userId", FieldType::Integer, "User"), indexed(text("type", "Type")),
        field("date", FieldType::DateTime, "Date"), field("truckId", FieldType::Integer, "Truck"),
        field("driverId", FieldType::Integer, "Driver"),
        indexed(field("outboundInspectionId", FieldType::Integer, "Outbound inspection")),
        field("miles", FieldType::Integer, "Miles"),
        field("nextOilChange", FieldType::Integer, "Next oil change") };
    for (const char *item : vehicleChecklist()) {
        inspections.fields.push_back(withDefault(field(item, FieldType::Bool), false));
        inspections.fields.push_back(text(std::string(item) + "Comment"));
    }
    // Keys handed over (0 to 3), the gauges as their key names ("Half"), the
    // stickers as a list of their numbers (0, 1, 3, 4).
    inspections.fields.push_back(field("carKeys", FieldType::Integer, "Keys"));
    inspections.fields.push_back(text("fuelGauge", "Fuel gauge"));
    inspections.fields.push_back(text("defGauge", "DEF gauge"));
    inspections.fields.push_back(field("stickerTypes", FieldType::Json, "Stickers"));
    // The inspection's page writes all of it: who inspected, the truck, the
    // checklist with its comments, the keys, gauges and stickers.
    for (const FieldSpec &field : inspections.fields)
        inspections.writable.push_back(field.name);
    inspections.relations = { { "driver", "drivers", "driverId" }, { "truck", "trucks", "truckId" } };
    // The list names who inspected, the driver and the truck.
    inspections.computed = { { "userName", FieldType::Text, staffUserNameOf("userId"), "User" },
        { "driverName", FieldType::Text, "{driver.firstName} || ' ' || {driver.lastName}", "Driver" },
        { "truckUnitNumber", FieldType::Text, "{truck.unitNumber}", "Truck" } };
    inspections.defaultSort = { "id||DESC" };
    inspections.attachments = true;
    return inspections;
}

// Multipoint inspections of the shop: the 22-point checklist of a truck and
// trailer for a customer, with the miles, the next PM reading and the steer
// tires' tread; a work order names the inspection it went with. Photos are
// kept under it.
RecordKind multipointInspectionsKind()
{
    RecordKind inspections;
    inspections.path = "multipoint-inspections";
    inspections.fields = { field("userId", FieldType::Integer, "User"),
        field("date", FieldType::DateTime, "Date"), field("customerId", FieldType::Integer, "Customer"),
        field("truckId", FieldType::Integer, "Truck"), field("trailerId", FieldType::Integer, "Trailer"),
        field("miles", FieldType::Integer, "Miles"), field("nextPm", FieldType::Integer, "Next PM"),
        text("steerTiresThreadRh", "Steer tires RH"), text("steerTiresThreadLh", "Steer tires LH") };
    for (const char *item : multipointChecklist()) {
        inspections.fields.push_back(withDefault(field(item, FieldType::Bool), false));
        inspections.fields.push_back(text(std::string(item) + "Comment"));
    }
    // The inspection's page writes all of it.
    for (const FieldSpec &field : inspections.fields)
        inspections.writable.push_back(field.name);
    inspections.relations = { { "customer", "customers", "customerId" }, { "truck", "trucks", "truckId" },
        { "trailer", "trailers", "trailerId" } };
    inspections.computed = { { "userName", FieldType::Text, staffUserNameOf("userId"), "User" },
        { "customerName", FieldType::Text, "{customer.name}", "Customer" },
        { "truckUnitNumber", FieldType::Text, "{truck.unitNumber}", "Truck" },
        { "trailerUnitNumber", FieldType::Text, "{trailer.unitNumber}", "Trailer" } };
    inspections.defaultSort = { "id||DESC" };
    inspections.attachments = true;
    return inspections;
}

} // namespace localserver
