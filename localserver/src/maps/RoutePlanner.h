#pragma once

#include "maps/GeoMath.h"

#include <map>
#include <string>
#include <vector>

namespace localserver {

class StateShapes;

// The map services' routes: straight great-circle legs whose miles are the
// great-circle distance times a road factor (Practical 1.17, Shortest 1.12,
// Fastest 1.22; 3 % more with highway-only). Borders and hazardous-material
// options have no effect. Miles per state come from samples every 0.5 mile
// placed in the state shapes; miles outside the states and DC count only in
// the total. In the toll states, 30 % of the miles are toll miles at 0.12 a
// mile, none when tolls are avoided.
class RoutePlanner
{
public:
    enum class RoutingType { Practical = 0, Shortest = 1, Fastest = 2 };

    struct Options
    {
        RoutingType routingType = RoutingType::Practical;
        bool highwayOnly = false;
        bool avoidTolls = false;
        double pointSpacingMiles = 2; // of the drawn line
    };

    struct Leg
    {
        double miles = 0;
        std::vector<geo::LatLon> points; // the drawn line, ends included
        std::map<std::string, double> milesPerState;
        double tollMiles = 0;
        double tollCost = 0;
    };

    static constexpr double sampleMiles = 0.5;
    static constexpr double tollShare = 0.3;
    static constexpr double tollPerMile = 0.12;

    explicit RoutePlanner(const StateShapes &shapes)
        : m_shapes(shapes)
    { }

    static double roadFactor(const Options &options);
    static bool isTollState(const std::string &code);

    // One leg per pair of consecutive points; the per-state split only when asked.
    std::vector<Leg> plan(
        const std::vector<geo::LatLon> &points, const Options &options, bool perState) const;

private:
    const StateShapes &m_shapes;
};

} // namespace localserver
