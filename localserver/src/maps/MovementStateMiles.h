#pragma once

#include "maps/GeoMath.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace localserver {

// The miles one movement drove in each state (two-letter codes), the one
// figure the order's IFTA tab, the IFTA and mileage reports and their
// exports all read. They are shares of the movement's own `miles`, to the
// thousandth, and add up to them: shared out in proportion to the states
// its route stored ("milesPerState", else the states of its "legs" as
// save-miles keeps them), else as its line crosses the states (its
// "waypoints", else `ends`). What rounding leaves over goes to its state
// with the most miles. A movement without miles, or whose line crosses no
// state, has none.
std::map<std::string, double> movementStateMiles(
    const nlohmann::json &movement, double miles, const std::vector<geo::LatLon> &ends);

// The states a movement's route stored, as they stand ("milesPerState", else
// its "legs"' states); empty when it stored none.
std::map<std::string, double> storedStateMiles(const nlohmann::json &movement);

// The points a movement's route was drawn through ("waypoints": {"lat", "lng"}).
std::vector<geo::LatLon> movementWaypoints(const nlohmann::json &movement);

// `miles` shared out over the states in proportion to `shares`, as above.
std::map<std::string, double> shareStateMiles(double miles, const std::map<std::string, double> &shares);

} // namespace localserver
