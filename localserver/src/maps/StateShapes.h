#pragma once

#include "maps/GeoMath.h"

#include <string>
#include <string_view>
#include <vector>

namespace localserver {

// The outlines of the US states and DC (us-atlas, built into the program):
// which state a point lies in.
class StateShapes
{
public:
    // The shapes of the built-in atlas, decoded once.
    static const StateShapes &builtIn();
    // Decodes a TopoJSON topology whose object "states" holds one geometry
    // per state, keyed by FIPS code ("17" Illinois).
    static StateShapes fromTopology(std::string_view topologyJson);

    // The two-letter code of the state at the point; empty outside the
    // states and DC. `hint` is tried first (consecutive points mostly share one).
    std::string stateAt(const geo::LatLon &point, std::string_view hint = {}) const;
    std::size_t size() const { return m_states.size(); }

    // "17" -> "IL"; empty for codes that are not a state or DC.
    static std::string postalCode(std::string_view fips);

private:
    struct Ring
    {
        std::vector<geo::LatLon> points;
        double minLat, maxLat, minLon, maxLon;
    };
    struct State
    {
        std::string code;
        std::vector<Ring> rings; // outer rings and holes alike (even-odd rule)
        double minLat, maxLat, minLon, maxLon;
    };
    static bool contains(const State &state, const geo::LatLon &point);

    std::vector<State> m_states;
};

} // namespace localserver
