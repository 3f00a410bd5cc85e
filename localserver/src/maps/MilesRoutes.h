#pragma once

#include "records/RecordRoutes.h"

namespace localserver {

// The routes the map computed for an order:
//   POST orders/<id>/movements/save-miles {"routes": [...]}: each route's
//        "routeId" is a movement of the order (else 400 "Unknown movement <id>",
//        and nothing is stored); its miles ("distance"), tolls, "coordinates"
//        (as "waypoints"), "pointsDistance", "legs" (with "milesPerState"),
//        "startWaypointId" and "calculatedBy" go into that movement.
//   POST orders/<id>/preplanning-miles {"routes": [...]}: kept as the order's
//        planned routes ("preplanningRoutes").
// A route's miles are the service's router's measure of the leg's own
// places for a user without the right to edit distances, whatever points he
// sends (403 for another figure he sends), his own for one with it
// (MeasuredMiles). Every route holds only the keys of a map route, each in
// its domain (the declared body; 400 naming the member otherwise).
// Both answer {"saved": <number of routes>}.
class MilesRoutes
{
public:
    MilesRoutes(RecordStore &store, CompanyContext &companies)
        : m_store(store)
        , m_companies(companies)
    { }

    RecordRoutes::Extension extension();
    // The shapes extension() answers, with their rights.
    std::vector<RecordShape> shapes();

private:
    void saveMiles(const RecordTarget &target, const httplib::Request &req, httplib::Response &res);
    void savePreplanning(const RecordTarget &target, std::int64_t orderId, const httplib::Request &req,
        httplib::Response &res);
    // The order's stops by priority.
    std::vector<nlohmann::json> stopsOf(const RecordTarget &target, std::int64_t orderId, const ListContext &context);

    RecordStore &m_store;
    CompanyContext &m_companies;
};

} // namespace localserver
