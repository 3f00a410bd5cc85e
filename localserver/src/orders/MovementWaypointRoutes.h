#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

namespace localserver {

class OrderLegs;

// The stored route of one movement, as the order page's map reads it:
//   GET orders/<id>/movements/<m>?relations={"order":true,"truck":true}&mergeRelations=true
//     the movement with "orderId", "generalOrderId" and the named related
//     records ("order", "truck": objects or null) beside its own fields,
//     which the client reads as "order.status" and "truck.mpG".
//   GET orders/<id>/movements/<m>/waypoints
//     {"lockedWaypoints", "editableWaypoints", "lockedTollDistance",
//      "lockedTollCost", "editableTollDistance", "editableTollCost"}: the
//     route locked by an earlier dispatch ("routeLocked") and the route saved
//     through save-miles ("waypoints" with its "legs"; the locked route
//     when the movement is locked and has no other). Each point has "id",
//     "latitude", "longitude", "waypoint" (a stop), the leg that ends at it
//     ("distance", "tollDistance", "tollCost", "polyline", "legs"). A
//     movement stored in the flat form ("waypointRows") answers those rows.
//   GET orders/<id>/movements/<m>/address-list[?onlyDispatched=true]
//     the places of the movement in route order: where it leaves from when
//     that is no stop of it (an empty run's start point), the order's stops
//     from its start stop to its end stop (all when it names neither stop
//     nor place; only those past "Available" when asked, without the places
//     that are no stops), where it goes when that is no stop (an empty run's
//     destination), each with "id" (the stop; null for a place no stop is),
//     "locationId", "name", "address", "city", "state", "zip", "country",
//     "fullAddress", "latitude" and "longitude".
class MovementWaypointRoutes
{
public:
    explicit MovementWaypointRoutes(OrderLegs &legs)
        : m_legs(legs)
    { }

    RecordRoutes::Extension extension();
    // The shapes extension() answers, with their rights.
    std::vector<RecordShape> shapes();

private:
    nlohmann::json movement(const RecordTarget &target, std::int64_t id);
    nlohmann::json withRelations(const RecordTarget &target, std::int64_t id, const httplib::Request &req);
    nlohmann::json waypoints(const RecordTarget &target, std::int64_t id);
    nlohmann::json addressList(const RecordTarget &target, std::int64_t id, bool onlyDispatched);

    OrderLegs &m_legs;
};

} // namespace localserver
