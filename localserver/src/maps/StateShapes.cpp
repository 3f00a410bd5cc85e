/*
 * Decodes a TopoJSON topology into one outline per state and tells which state a point lies in.
 * fromTopology() turns the arcs into points, joins them into rings with bounding boxes and then
 * has indexEdges() mark the grid cells an outline may pass through. stateAt() tests a point in a
 * marked cell afresh each time, and answers other cells from a cache filled on first use. Once
 * built, the shapes and the marked cells stay as they are; only the cache changes, under its own
 * mutex, and copies of a StateShapes share it.
 */
#include "maps/StateShapes.h"

#include "maps/StateAtlas.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace localserver {
namespace {

using geo::LatLon;

// FIPS codes of the states and DC; territories are left out.
constexpr std::array<std::pair<std::string_view, std::string_view>, 51> postalCodes = { {
    { "01", "AL" },
    { "02", "AK" },
    { "04", "AZ" },
    { "05", "AR" },
    { "06", "CA" },
    { "08", "CO" },
    { "09", "CT" },
    { "10", "DE" },
    { "11", "DC" },
    { "12", "FL" },
    { "13", "GA" },
    { "15", "HI" },
    { "16", "ID" },
    { "17", "IL" },
    { "18", "IN" },
    { "19", "IA" },
    { "20", "KS" },
    { "21", "KY" },
    { "22", "LA" },
    { "23", "ME" },
    { "24", "MD" },
    { "25", "MA" },
    { "26", "MI" },
    { "27", "MN" },
    { "28", "MS" },
    { "29", "MO" },
    { "30", "MT" },
    { "31", "NE" },
    { "32", "NV" },
    { "33", "NH" },
    { "34", "NJ" },
    { "35", "NM" },
    { "36", "NY" },
    { "37", "NC" },
    { "38", "ND" },
    { "39", "OH" },
    { "40", "OK" },
    { "41", "OR" },
    { "42", "PA" },
    { "44", "RI" },
    { "45", "SC" },
    { "46", "SD" },
    { "47", "TN" },
    { "48", "TX" },
    { "49", "UT" },
    { "50", "VT" },
    { "51", "VA" },
    { "53", "WA" },
    { "54", "WV" },
    { "55", "WI" },
    { "56", "WY" },
} };

// The arcs of a topology as absolute longitude/latitude points.
std::vector<std::vector<LatLon>> decodeArcs(const nlohmann::json &topology)
{
    double sx = 1, sy = 1, tx = 0, ty = 0;
    const bool quantized = topology.contains("transform");
    if (quantized) {
        const auto &t = topology["transform"];
        sx = t["scale"][0].get<double>();
        sy = t["scale"][1].get<double>();
        tx = t["translate"][0].get<double>();
        ty = t["translate"][1].get<double>();
    }
    std::vector<std::vector<LatLon>> arcs;
    for (const auto &arc : topology["arcs"]) {
        std::vector<LatLon> points;
        double x = 0, y = 0;
        for (const auto &position : arc) {
            // Quantized positions are steps from the previous one, so x and y add up and start
            // again at 0 with each arc. With scale 0.01 and translate -100, the x steps 5 and 3
            // give longitudes -99.95 and -99.92. Positions hold longitude first, LatLon latitude
            // first.
            if (quantized) {
                x += position[0].get<double>();
                y += position[1].get<double>();
                points.push_back({ y * sy + ty, x * sx + tx });
            } else {
                points.push_back({ position[1].get<double>(), position[0].get<double>() });
            }
        }
        arcs.push_back(std::move(points));
    }
    return arcs;
}

// Joins the arcs of one ring into a single run of points. A negative index asks for an arc
// backwards and names it by its complement: -1 is arc 0 reversed, -3 is arc 2 reversed. An index
// past the last arc throws from at().
std::vector<LatLon> ring(const nlohmann::json &indexes, const std::vector<std::vector<LatLon>> &arcs)
{
    std::vector<LatLon> points;
    for (const auto &value : indexes) {
        const int index = value.get<int>();
        const auto &arc = arcs.at(std::size_t(index < 0 ? ~index : index));
        std::vector<LatLon> part(arc);
        if (index < 0)
            std::reverse(part.begin(), part.end());
        // Consecutive arcs share their joining point.
        points.insert(points.end(), part.begin() + (points.empty() ? 0 : 1), part.end());
    }
    return points;
}

} // namespace

std::string StateShapes::postalCode(std::string_view fips)
{
    for (const auto &[code, postal] : postalCodes)
        if (code == fips)
            return std::string(postal);
    return {};
}

StateShapes StateShapes::fromTopology(std::string_view topologyJson)
{
    const auto topology = nlohmann::json::parse(topologyJson);
    const auto arcs = decodeArcs(topology);
    StateShapes shapes;
    for (const auto &geometry : topology["objects"]["states"]["geometries"]) {
        const std::string code = postalCode(geometry.value("id", std::string()));
        if (code.empty())
            continue;
        // The boxes start inside out (minimum 90, maximum -90), so the first point sets both ends.
        State state { code, {}, 90, -90, 180, -180 };
        const std::string type = geometry.value("type", std::string());
        std::vector<const nlohmann::json *> polygons;
        // A Polygon's arcs are a list of rings, a MultiPolygon's a list of polygons; the pointers
        // bring both to one form without copying the JSON.
        if (type == "Polygon")
            polygons.push_back(&geometry["arcs"]);
        else if (type == "MultiPolygon")
            for (const auto &polygon : geometry["arcs"])
                polygons.push_back(&polygon);
        for (const nlohmann::json *polygon : polygons)
            for (const auto &indexes : *polygon) {
                Ring r { ring(indexes, arcs), 90, -90, 180, -180 };
                for (const LatLon &p : r.points) {
                    r.minLat = std::min(r.minLat, p.lat);
                    r.maxLat = std::max(r.maxLat, p.lat);
                    r.minLon = std::min(r.minLon, p.lon);
                    r.maxLon = std::max(r.maxLon, p.lon);
                }
                state.minLat = std::min(state.minLat, r.minLat);
                state.maxLat = std::max(state.maxLat, r.maxLat);
                state.minLon = std::min(state.minLon, r.minLon);
                state.maxLon = std::max(state.maxLon, r.maxLon);
                state.rings.push_back(std::move(r));
            }
        shapes.m_states.push_back(std::move(state));
    }
    // This needs the finished rings, and must run before a lookup: a border cell left unmarked
    // would be cached with one state for both of its sides.
    shapes.indexEdges();
    return shapes;
}

// Packs row and column into one number. Columns run from 0 to 3600, well below 100000, so two
// cells never share a number. Latitude 41.85, longitude -87.65 is row 1318, column 923: 131800923.
long long StateShapes::cellOf(const LatLon &point)
{
    const long long row = static_cast<long long>(std::floor((point.lat + 90) / cellDegrees));
    const long long column = static_cast<long long>(std::floor((point.lon + 180) / cellDegrees));
    return row * 100000 + column;
}

// Marks the whole rectangle of cells around each segment, which covers at least the cells it
// crosses. A segment spanning rows 1318 to 1319 and columns 923 to 925 marks six. A cell marked
// needlessly only loses its caching.
void StateShapes::indexEdges()
{
    for (const State &state : m_states)
        for (const Ring &r : state.rings)
            for (std::size_t i = 1; i < r.points.size(); ++i) {
                const LatLon &a = r.points[i - 1];
                const LatLon &b = r.points[i];
                const long long low = cellOf({ std::min(a.lat, b.lat), std::min(a.lon, b.lon) });
                const long long high = cellOf({ std::max(a.lat, b.lat), std::max(a.lon, b.lon) });
                for (long long row = low / 100000; row <= high / 100000; ++row)
                    for (long long column = low % 100000; column <= high % 100000; ++column)
                        m_edgeCells.insert(row * 100000 + column);
            }
}

const StateShapes &StateShapes::builtIn()
{
    static const StateShapes shapes = fromTopology(usStatesTopology());
    return shapes;
}

bool StateShapes::contains(const State &state, const LatLon &point)
{
    if (point.lat < state.minLat || point.lat > state.maxLat || point.lon < state.minLon
        || point.lon > state.maxLon)
        return false;
    bool inside = false;
    for (const Ring &r : state.rings) {
        if (point.lat < r.minLat || point.lat > r.maxLat || point.lon < r.minLon || point.lon > r.maxLon)
            continue;
        const auto &p = r.points;
        // j trails i and starts at the last point, so the edge that closes the ring counts too.
        for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
            // Counts the edges east of the point at its latitude. The first test also keeps the
            // division from meeting a zero. An edge from (40, -90) to (42, -88) crosses latitude
            // 41 at -89, so a point at -89.5 flips the flag. The flag runs on over all rings, so a
            // hole flips it back.
            if ((p[i].lat > point.lat) != (p[j].lat > point.lat)
                && point.lon
                    < (p[j].lon - p[i].lon) * (point.lat - p[i].lat) / (p[j].lat - p[i].lat) + p[i].lon)
                inside = !inside;
        }
    }
    return inside;
}

std::string StateShapes::stateAt(const LatLon &point, std::string_view hint) const
{
    const long long cell = cellOf(point);
    if (m_edgeCells.count(cell))
        return search(point, hint);
    {
        // The lock is not held during the search below, so two threads may search the same cell;
        // emplace() then keeps the first answer. Cells outside every state are kept too, as an
        // empty code.
        std::lock_guard lock(m_cache->mutex);
        if (const auto it = m_cache->cells.find(cell); it != m_cache->cells.end())
            return it->second;
    }
    const std::string found = search(point, hint);
    std::lock_guard lock(m_cache->mutex);
    m_cache->cells.emplace(cell, found);
    return found;
}

std::string StateShapes::search(const LatLon &point, std::string_view hint) const
{
    if (!hint.empty())
        for (const State &state : m_states)
            if (state.code == hint && contains(state, point))
                return state.code;
    // The hinted state has already failed above and is skipped. No stored code is empty, so an
    // empty hint skips none.
    for (const State &state : m_states)
        if (state.code != hint && contains(state, point))
            return state.code;
    return {};
}

} // namespace localserver
