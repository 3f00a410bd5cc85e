#pragma once

#include "maps/GeoMath.h"

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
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
    std::string search(const geo::LatLon &point, std::string_view hint) const;

    // A grid of cells a tenth of a degree wide: no outline crosses a cell
    // outside m_edgeCells, so all of such a cell lies in one state (or none),
    // found once and kept.
    static constexpr double cellDegrees = 0.1;
    static long long cellOf(const geo::LatLon &point);
    void indexEdges();

    std::vector<State> m_states;
    std::unordered_set<long long> m_edgeCells;
    struct Cache
    {
        std::mutex mutex;
        std::unordered_map<long long, std::string> cells;
    };
    std::shared_ptr<Cache> m_cache = std::make_shared<Cache>();
};

} // namespace localserver
