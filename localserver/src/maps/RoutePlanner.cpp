/*
 * Builds one leg for each pair of neighbouring points from the great-circle distance between them.
 * The road factor stretches that distance into miles, the drawn line is cut by the requested
 * spacing, and state and toll figures come from sampling the same straight line.
 */
#include "maps/RoutePlanner.h"

#include "maps/StateShapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace localserver {

double RoutePlanner::roadFactor(const Options &options)
{
    double factor = 1.17;
    if (options.routingType == RoutingType::Shortest)
        factor = 1.12;
    else if (options.routingType == RoutingType::Fastest)
        factor = 1.22;
    // The factors multiply: Practical with highway-only is 1.17 * 1.03 = 1.2051.
    return options.highwayOnly ? factor * 1.03 : factor;
}

bool RoutePlanner::isTollState(const std::string &code)
{
    static constexpr std::array<std::string_view, 16> states
        = { "DE", "FL", "IL", "IN", "KS", "MA", "MD", "ME", "NH", "NJ", "NY", "OH", "OK", "PA", "TX", "WV" };
    return std::find(states.begin(), states.end(), code) != states.end();
}

std::vector<RoutePlanner::Leg> RoutePlanner::plan(
    const std::vector<geo::LatLon> &points, const Options &options, bool perState) const
{
    const double factor = roadFactor(options);
    std::vector<Leg> legs;
    // Starting at 1 means that no point or a single point gives no legs.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const geo::LatLon &a = points[i - 1];
        const geo::LatLon &b = points[i];
        const double straight = geo::miles(a, b);
        Leg leg;
        leg.miles = straight * factor;

        // The floor of 0.01 avoids dividing by a zero spacing, and at least one piece keeps both
        // ends even when the two points coincide.
        const int pieces = std::max(1, int(std::ceil(straight / std::max(0.01, options.pointSpacingMiles))));
        for (int k = 0; k <= pieces; ++k)
            leg.points.push_back(k == 0 ? a : k == pieces ? b : geo::along(a, b, double(k) / pieces));

        if (perState && straight > 0) {
            const int samples = std::max(1, int(std::ceil(straight / sampleMiles)));
            // Each sample stands for an equal part of the road miles: 100 straight miles on the
            // Practical factor make 200 samples of 0.585 miles, taken at the middle of their
            // stretch.
            const double sampleRoadMiles = leg.miles / samples;
            std::string last;
            for (int k = 0; k < samples; ++k) {
                last = m_shapes.stateAt(geo::along(a, b, (k + 0.5) / samples), last);
                if (!last.empty())
                    leg.milesPerState[last] += sampleRoadMiles;
            }
            // Needs the finished state split. 117 miles wholly in IL give 35.1 toll miles and a
            // cost of 4.212.
            if (!options.avoidTolls)
                for (const auto &[state, miles] : leg.milesPerState)
                    if (isTollState(state))
                        leg.tollMiles += miles * tollShare;
            leg.tollCost = leg.tollMiles * tollPerMile;
        }
        legs.push_back(std::move(leg));
    }
    return legs;
}

} // namespace localserver
