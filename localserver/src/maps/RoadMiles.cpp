/*
 * Turns a list of points into the miles a company's map would show. The constructor reduces the
 * map settings to a provider flag and planner options; legs plans the route with them and passes
 * each leg through reported, and total adds up those rounded legs. Rounding comes before summing,
 * so the total agrees with the legs shown.
 */
#include "maps/RoadMiles.h"

#include "maps/StateShapes.h"

#include <cmath>

namespace localserver {
namespace {

constexpr double roadMilesPerKilometre = 0.62137119224;

// Gives an empty string when the settings are no object, or the member is missing or no text.
std::string roadMilesTextOf(const nlohmann::json &settings, const char *name)
{
    const auto it = settings.is_object() ? settings.find(name) : settings.end();
    return settings.is_object() && it != settings.end() && it->is_string() ? it->get<std::string>()
                                                                           : std::string();
}

} // namespace

RoadMiles::RoadMiles(const nlohmann::json &mapSettings)
{
    m_trimble = roadMilesTextOf(mapSettings, "provider") == "trimble";
    // The Routes API stand-in routes every request the practical way; the
    // Trimble page asks for the company's routing type and highway rule.
    if (m_trimble) {
        // Any other or missing type leaves the planner's default, Practical.
        const std::string type = roadMilesTextOf(mapSettings, "routingType");
        if (type == "Shortest")
            m_options.routingType = RoutePlanner::RoutingType::Shortest;
        else if (type == "Fastest")
            m_options.routingType = RoutePlanner::RoutingType::Fastest;
        const auto highway = mapSettings.find("highwayOnly");
        m_options.highwayOnly = highway != mapSettings.end() && highway->is_boolean() && highway->get<bool>();
    }
}

double RoadMiles::thousandths(double miles)
{
    return std::round(miles * 1000) / 1000;
}

double RoadMiles::reported(double miles) const
{
    if (m_trimble)
        return thousandths(miles);
    // Rounds to whole metres and converts back: 100 miles are 160934.4 m, kept as 160934 m, which
    // is about 99.99975 miles.
    const double metres = double(std::llround(miles / roadMilesPerKilometre * 1000));
    return metres / 1000 * roadMilesPerKilometre;
}

std::vector<double> RoadMiles::legs(const std::vector<geo::LatLon> &points) const
{
    static const RoutePlanner planner(StateShapes::builtIn());
    RoutePlanner::Options options = m_options;
    // Spacing this wide leaves each leg's drawn line with just its two ends.
    options.pointSpacingMiles = 1e9; // only the miles
    std::vector<double> out;
    for (const RoutePlanner::Leg &leg : planner.plan(points, options, false))
        out.push_back(reported(leg.miles));
    return out;
}

double RoadMiles::total(const std::vector<geo::LatLon> &points) const
{
    double sum = 0;
    for (const double miles : legs(points))
        sum += miles;
    return thousandths(sum);
}

} // namespace localserver
