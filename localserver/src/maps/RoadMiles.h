#pragma once

#include "maps/GeoMath.h"
#include "maps/RoutePlanner.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace localserver {

// The road miles a company's map shows for a route through some points: the
// map services' route with the options the company's map routes by, each
// leg as the map reports it (Google in whole metres, Trimble to the
// thousandth of a mile). The order's miles, the movements the demo plans
// and the dispatch window's figures all come out of these, so a route
// drawn again gives the same figure.
class RoadMiles
{
public:
    // The company's map settings ("service-providers/maps": "provider",
    // "routingType", "highwayOnly").
    explicit RoadMiles(const nlohmann::json &mapSettings);

    bool trimble() const { return m_trimble; }
    const RoutePlanner::Options &options() const { return m_options; }

    // A leg of `miles` as the map reports it.
    double reported(double miles) const;
    // The reported miles of each leg through the points (one fewer than the points).
    std::vector<double> legs(const std::vector<geo::LatLon> &points) const;
    // Their sum to the thousandth of a mile, as the pages show it.
    double total(const std::vector<geo::LatLon> &points) const;

    static double thousandths(double miles);

private:
    bool m_trimble = false;
    RoutePlanner::Options m_options;
};

} // namespace localserver
