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
        text("calculatedBy", "Calculated by") };
    movements.defaultSort = { "id||ASC" };
    return movements;
}

} // namespace localserver
