#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace localserver {

class Caller;
class RecordStore;
struct ListContext;

// The miles of a leg as the service's own router measures them, and the
// distance a road that takes one from its body (a dispatch's routes, an
// empty move, the map's saved and planned miles) stores: a user who holds
// the right to edit distances sets his own (a number of at least 0); for
// anyone else the service stores its measure, and a distance he sends that
// differs from it is refused with the sentence of the leg's own form.
class MeasuredMiles
{
public:
    // The road miles through a route's points as the client sends them
    // ([{"lat", "lng"}, ...]), by the company's map; 0 for fewer than two.
    static double ofPoints(RecordStore &store, const std::string &tenantId, const nlohmann::json &coordinates,
        const ListContext &context);
    // The distance to store for `sent` (null or absent: none sent) against
    // the router's `measure`. 400 for a value that is no number of at least
    // 0; 403 "You have no right to edit distances." for a caller without the
    // right whose distance differs from the measure (0 counts as none).
    static double distance(const Caller &caller, const nlohmann::json &sent, double measure,
        const std::string &name = "distance");
    // Whether two distances are one measure (the map reports each leg rounded).
    static bool same(double a, double b);
};

} // namespace localserver
