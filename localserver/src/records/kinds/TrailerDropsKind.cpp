#include "records/kinds/Kinds.h"

namespace localserver {

// A trailer left at a location: by which truck and driver, during which
// order, and who recorded it. A trailer's newest drop tells where it stands;
// the locations' trailer pools are made of those.
RecordKind trailerDropsKind()
{
    RecordKind drops;
    drops.path = "trailer-drops";
    drops.fields = { indexed(required(field("trailerId", FieldType::Integer, "Trailer"))),
        indexed(required(field("locationId", FieldType::Integer, "Location"))),
        field("truckId", FieldType::Integer, "Truck"), field("driverId", FieldType::Integer, "Driver"),
        field("orderId", FieldType::Integer, "Order"), field("dropDate", FieldType::DateTime, "Drop date"),
        text("dropUser", "User"), text("coordinator", "Coordinator"),
        // Whether the trailer stood loaded, and who took it away when.
        withDefault(field("loaded", FieldType::Bool, "Loaded"), false),
        field("releasedAt", FieldType::DateTime, "Released"), text("releasedBy", "Released by"),
        // The empty move that left the trailer here, and the one that took it
        // away: deleting the move takes back what it booked.
        field("movementId", FieldType::Integer, "Empty move"),
        field("releaseMovementId", FieldType::Integer, "Released by empty move") };
    // A drop is the dispatch's record of where a trailer was left: no page
    // writes one, so the kind declares no field writable.
    drops.relations = { { "trailer", "trailers", "trailerId" }, { "truck", "trucks", "truckId" },
        { "driver", "drivers", "driverId" } };
    drops.computed = { { "trailerUnitNumber", FieldType::Text, "{trailer.unitNumber}", "Trailer" },
        { "trailerType", FieldType::Text, "{trailer.type}", "Trailer type" },
        { "truckUnitNumber", FieldType::Text, "{truck.unitNumber}", "Truck" },
        { "driverName", FieldType::Text, "{driver.firstName} || ' ' || {driver.lastName}", "Driver" } };
    drops.defaultSort = { "dropDate||DESC", "id||DESC" };
    return drops;
}

} // namespace localserver
