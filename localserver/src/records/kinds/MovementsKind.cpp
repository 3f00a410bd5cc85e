#include "records/kinds/Kinds.h"

namespace localserver {

// A movement of an order: one leg of its trip with the miles and tolls the map
// computed, and its route ("waypoints": the points with "waypoint" true at
// stops; "legs" with their polylines and "milesPerState").
RecordKind movementsKind()
{
    RecordKind movements;
    movements.path = "movements";
    movements.owned = true;
    movements.fields = { field("miles", FieldType::Number, "Miles"),
        field("tollDistance", FieldType::Number, "Toll miles"), field("tollCost", FieldType::Number, "Tolls"),
        withDefault(field("locked", FieldType::Bool, "Locked"), false),
        field("waypoints", FieldType::Json, "Waypoints"),
        field("pointsDistance", FieldType::Json, "Stop miles"), field("legs", FieldType::Json, "Legs"),
        field("startWaypointId", FieldType::Integer, "Start waypoint"),
        text("calculatedBy", "Calculated by"),
        // The leg as the order's movements table shows it.
        withDefault(text("status", "Loaded"), "Loaded"), field("truckId", FieldType::Integer, "Truck"),
        field("trailerId", FieldType::Integer, "Trailer"), field("driverId", FieldType::Integer, "Driver"),
        field("coDriverId", FieldType::Integer, "Co-driver"), field("carrierId", FieldType::Integer, "Carrier"),
        field("generalOrderID", FieldType::Integer, "General order"), text("origin", "Origin"),
        text("destination", "Destination"), field("dateFrom", FieldType::DateTime, "Start"),
        field("dateTo", FieldType::DateTime, "End"),
        withDefault(field("splitDrop", FieldType::Bool, "Split/Drop"), false),
        field("distance", FieldType::Number, "Distance"), field("payUnit", FieldType::Number, "Gross pay"),
        field("locationId", FieldType::Integer, "From location"),
        field("locationEndId", FieldType::Integer, "To location"), field("priority", FieldType::Integer, "Order"),
        field("driverPayToOwnerId", FieldType::Integer, "Driver pay to"),
        field("coDriverPayToOwnerId", FieldType::Integer, "Co-driver pay to") };
    // The movement form (its pay and distance with their rights, its origin
    // while the leg is unloaded: the kind's rules), with the tolls and the
    // map's name of the route it measured to the new origin (the rest of
    // that route with addOrderLegFields()). The miles, stored route, dates,
    // places and status of the leg, the settlements that pay it and their
    // marks, the drivers' pay methods and whom their pay goes to are the
    // dispatch's, the maps' and the pay run's.
    declareWritable(movements,
        { "driverId", "coDriverId", "carrierId", "trailerId", "coordinatorId", "locationId", "payUnit",
            "driverGroups", "distance", "tollDistance", "tollCost", "calculatedBy" });
    movements.relations = { { "truck", "trucks", "truckId" }, { "trailer", "trailers", "trailerId" },
        { "driver", "drivers", "driverId" }, { "coDriver", "drivers", "coDriverId" },
        { "carrier", "carriers", "carrierId" } };
    movements.computed = { { "truckUnitNumber", FieldType::Text, "{truck.unitNumber}", "Truck" },
        { "trailerUnitNumber", FieldType::Text, "{trailer.unitNumber}", "Trailer" },
        { "driverName", FieldType::Text, "{driver.firstName} || ' ' || {driver.lastName}", "Driver" },
        { "coDriverName", FieldType::Text, "{coDriver.firstName} || ' ' || {coDriver.lastName}", "Co-driver" },
        { "carrierName", FieldType::Text, "{carrier.name}", "Carrier" },
        // What the leg's form reads beside its fields: whether it is loaded
        // and the order it belongs to.
        { "loaded", FieldType::Bool, "({status} = 'Loaded')", "Loaded" },
        { "orderId", FieldType::Integer, "CASE WHEN {ownerKind} = 'orders' THEN {ownerId} END", "Order" } };
    movements.defaultSort = { "id||ASC" };
    return movements;
}

} // namespace localserver
