#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

namespace localserver {

class DistanceRoutes;
class OrderLegs;

// One movement of an order as its form reads and writes it, and the empty
// move added after a loaded one:
//   GET orders/<id>/movements/<m>[?extraData=true]
//     the movement with "orderId", "loaded" (its status is "Loaded"), "driverGroups"
//     [{"id", "name"}] and, asked for, "extraData" {"firstMovementId" (the
//     order's first movement when it is not this one, else 0),
//     "lastLoadedId", "newOrder", "powerOnly"}.
//   PUT orders/<id>/movements/<m>
//     drivers, carrier, trailer, coordinator, origin ("locationId"), pay
//     ("payUnit"), groups, distance and route details. Refused: an origin
//     change when the origin is not editable (a loaded movement, or not the
//     order's first) and a driver, co-driver, carrier or pay change that a
//     generated settlement covers (409); "distance" without the right to
//     edit distances (403). History MovementEdit, event 1150.
//     Both roles' pay as numbers: "driverPayMethod", "driverPayValue",
//     "driverPayValue2" and the co-driver's "driver2..." (the leg's own
//     method, else the driver's).
//   POST orders/<id>/movements/<m>/update-driver-pay-method {"payMethod" (0
//      to 6), "payValue", "payValue2", "driverId"}
//     the leg's own pay method of the driver or co-driver "driverId" names
//     (400 for a driver not on the leg or a bad value; 409 when that role's
//     settlement is generated; rights Settlements or OrderEdit).
//   GET orders/<id>/movements/<m>/new-empty-move-info
//     {"truckId", "unitNumber", "locationEndId", "trailerId", "dateTo",
//      "driverGroups"} of a loaded movement (409 for an empty one).
//   POST orders/<id>/movements/<m>/add-empty-move {"endDate", "locationId",
//      "emptyDistance", "dropAndHookTrailer", "newTrailerId", "driverGroups"
//      (ids of driver groups), the route details "pointDistance",
//      "tollDistance", "tollCost", "polyline", "calculatedBy"}: each member
//      in the domain of the movement's field it is stored in, the ids of the
//      company's records; another member 400
//     an Empty movement right after that one, from its end (its end point,
//     else its last stop's place) to "locationId", with both places' "City,
//     ST" as its "origin" and "destination".
//     Needs "endDate" and a stored destination (400); a trailer dropped away
//     from a drop-and-hook location while TrailerDropLimitation is on: 409.
//     A truck without trailer takes "newTrailerId" for the empty leg when
//     "dropAndHookTrailer" is set. A trailer dropped is booked as a drop at
//     the destination; a trailer picked up leaves the pool it stood in.
//     History EmptyMove, event 1150.
class MovementRoutes
{
public:
    static constexpr int editDistanceRight = 194;

    explicit MovementRoutes(OrderLegs &legs)
        : m_legs(legs)
    { }

    RecordRoutes::Extension extension();
    // The shapes extension() answers, with their rights.
    std::vector<RecordShape> shapes();

private:
    void read(
        const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res);
    void update(const Session &session, const RecordTarget &target, std::int64_t id,
        const httplib::Request &req, httplib::Response &res);
    void updateDriverPay(const Session &session, const RecordTarget &target, std::int64_t id,
        const httplib::Request &req, httplib::Response &res);
    void addDriverPay(const std::string &tenantId, nlohmann::json &movement);
    void emptyMoveInfo(const RecordTarget &target, std::int64_t id, httplib::Response &res);
    void addEmptyMove(
        const RecordTarget &target, std::int64_t id, const httplib::Request &req, httplib::Response &res);
    // The drop of the trailer an empty move (`leg`, stored as `move`)
    // leaves at its end (`dropping`), else the release of the trailer it
    // picks up; each names the move (EmptyMoveDrops takes them back).
    void bookTrailerDrop(const RecordTarget &target, std::int64_t move, const nlohmann::json &leg, bool dropping,
        const ListContext &context);

    nlohmann::json movement(const RecordTarget &target, std::int64_t id);
    // Where a movement ends: its end point, else the place of its last stop.
    std::int64_t endPlaceOf(const std::string &tenantId, std::int64_t orderId, const nlohmann::json &movement);
    // "City, ST" of a location, as the movements list shows a place; null for none.
    nlohmann::json placeText(const std::string &tenantId, std::int64_t locationId);
    nlohmann::json groupsOf(const std::string &tenantId, const nlohmann::json &stored);

    OrderLegs &m_legs;
};

} // namespace localserver
