#pragma once

#include "shapes/BodyReading.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace localserver {

class Caller;
class RecordStore;
struct ListContext;

// The miles of a leg as the service's own router measures them, and the
// distance a road that takes one from its body (a dispatch's routes, an
// empty move, the map's saved and planned miles) stores: a user who holds
// the right to edit distances sets his own (a number of at least 0, or the
// route he drew on the map); for anyone else the service stores its measure
// of the leg's own places, whatever points his body holds, and a distance he
// sends that differs from it is refused with the sentence of the leg's own
// form.
class MeasuredMiles
{
public:
    // The road miles through a route's points as the client sends them
    // ([{"lat", "lng"}, ...], read by the body's shape), by the company's
    // map; 0 for fewer than two.
    static double ofPoints(RecordStore &store, const std::string &tenantId, const BodyReading &coordinates,
        const ListContext &context);
    // The miles a road that saves a route of the map (save-miles, a
    // dispatch, the planned miles) stores for the leg `leg` runs: for a
    // caller with the right his "distance", else the measure of the route's
    // "coordinates" (the route he drew); for anyone else the measure of the
    // leg's own places (MovementPlaces: its start point, its stops, its
    // destination; `stops` are the order's stops by priority), the route's
    // points being the map's drawing only, and a "distance" he sends that
    // differs from it refused as distance() does. A leg with fewer than two
    // places the service knows stores 0.
    // (`route` is read by its body's shape.)
    static double ofRoute(const Caller &caller, RecordStore &store, const std::string &tenantId,
        const BodyReading &route, const nlohmann::json &leg, const std::vector<nlohmann::json> &stops,
        const ListContext &context);
    // The distance to store for `sent` (null or absent: none sent) against
    // the router's `measure`. 400 for a value that is no number of at least
    // 0; 403 "You have no right to edit distances." for a caller without the
    // right whose distance differs from the measure (0 counts as none).
    static double distance(const Caller &caller, const nlohmann::json &sent, double measure,
        const std::string &name = "distance");
    // What a road that saves a route of the map stores on its leg beside its
    // miles: its tolls as sent (0 for a null; the leg's own rules refuse what
    // is no number of at least 0, as on every door), its points, the miles
    // between its stops, its legs and who measured it. Only the members the
    // route holds: one left out keeps what the leg stores.
    static nlohmann::json routeFields(const BodyReading &route);
    // Whether two distances are one measure (the map reports each leg rounded).
    static bool same(double a, double b);
};

} // namespace localserver
