#pragma once

#include <nlohmann/json.hpp>

namespace localserver {

// One route of the map as the client sends it to be saved (the map's saved
// miles, a dispatch, the planned miles): "routeId", "distance",
// "tollDistance", "tollCost" (numbers of at least 0), "coordinates"
// ([{"lat", "lng", "waypoint"}]), "pointsDistance" (numbers of at least 0),
// "startWaypointId" (a waypoint id or null), "legs" (objects: the map's
// metadata of a leg, its "distance" a number of at least 0 and its
// "polyline" a text) and "calculatedBy" ("trimble" or null).
class MapRoute
{
public:
    // The largest distance of a leg, in miles, as the leg's forms take it.
    static constexpr double maxMiles = 9999999.999;

    // The route as sent when every key is one of the above and in its
    // domain; 400 naming the key otherwise ("routeId" is each road's own).
    static const nlohmann::json &checked(const nlohmann::json &route);
};

} // namespace localserver
