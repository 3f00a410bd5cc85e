#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace localserver {

class OrderLegs;

// Dispatching an order's stops from the dispatch window:
//   GET orders/<id>/prepare-dispatch
//     the order's driver, truck, trailer, carrier, fuel economy ("mpG") and
//     status, its "stops" (address, coordinate, dates, status, location
//     point, trailers, pay, flags), the "ltlPayUnits" of a split drop and
//     the stored route points: "lockedWaypoints" from the dispatched
//     (locked) movements and "editableWaypoints" from the planned miles,
//     with the totals "lockedTollDistance", "lockedTollCost",
//     "editableTollDistance" and "editableTollCost".
//   POST orders/<id>/stops/dispatch {"stops": [...], "routes": [...]}
//     the stops' members in the domains of the stop's fields they are
//     written to, their ids the company's records (0 for none), the routes
//     those of a map route, "routeId" the phase 0, 1 or 2; another member
//     400 before anything is written (DispatchShapes.cpp);
//     each stop must be the order's (400) and not dispatched yet (409); a
//     departure before the arrival is 400 "Departure can't be earlier than
//     arrival". The stops become Dispatched with their dates, points,
//     trailer changes and pay; "routes" become the order's locked movements
//     (empty first, loaded, empty last): each phase updates the movement the
//     order has for it (its plan, or an earlier dispatch's) and only a phase
//     without one adds a movement. The order is In Progress, dispatched to
//     its driver, with an "InfoSent" line in its history.
//     Answers {"stops": [{"id"}]}, with "error": {"message"} when the EDI
//     update of a tendered stop cannot go out.
//   GET orders/<id>/stops/prepare-rollback
//     the stops that are no longer Available (dispatched, in progress,
//     checked in), the latest first, with their "location".
class DispatchRoutes
{
public:
    explicit DispatchRoutes(OrderLegs &legs)
        : m_legs(legs)
    { }

    RecordRoutes::Extension extension();
    // The shapes extension() answers, with their rights.
    std::vector<RecordShape> shapes();

    static constexpr const char *departureError = "Departure can't be earlier than arrival";

private:
    void prepare(const RecordTarget &target, std::int64_t orderId, httplib::Response &res);
    void dispatch(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    void prepareRollback(const RecordTarget &target, httplib::Response &res);

    std::optional<nlohmann::json> record(const std::string &tenantId, const char *kind, std::int64_t id);
    nlohmann::json storedPoints(const std::string &tenantId, const nlohmann::json &routes,
        const std::vector<nlohmann::json> &stops, std::int64_t startLocation, std::int64_t endLocation);
    nlohmann::json stopObject(const std::string &tenantId, const nlohmann::json &stop, double maxGrossPay);

    OrderLegs &m_legs;
};

} // namespace localserver
