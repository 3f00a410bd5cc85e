/*
 * Checks a route sent as JSON and refuses it with a 400 error at the first part that does not fit.
 * The outer check first rejects unknown keys, then hands each known part to its own helper. A part
 * that is absent or null passes, since the helpers treat both alike. Nothing is changed or filled
 * in.
 */
#include "maps/MapRoute.h"

#include "http/HttpError.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace localserver {
namespace {

// It throws and never returns, so a helper may go on after a call to it as if its check had
// passed.
[[noreturn]] void mapRouteRefused(const std::string &key, const std::string &what)
{
    throw HttpError::badRequest("\"" + key + "\" of a route must be " + what + ".");
}

// The type is tested first because get<double>() throws on a text or an object, which would lose
// the message naming the key.
bool mapRouteIsAmount(const nlohmann::json &value)
{
    if (!value.is_number())
        return false;
    const double number = value.get<double>();
    return std::isfinite(number) && number >= 0 && number <= MapRoute::maxMiles;
}

void mapRouteAmount(const nlohmann::json &route, const char *key)
{
    const auto it = route.find(key);
    if (it != route.end() && !it->is_null() && !mapRouteIsAmount(*it))
        mapRouteRefused(key, "a number from 0 to 9999999.999");
}

bool mapRouteIsDegrees(const nlohmann::json &point, const char *key, double limit)
{
    const auto it = point.find(key);
    return it != point.end() && it->is_number() && std::isfinite(it->get<double>())
        && std::abs(it->get<double>()) <= limit;
}

void mapRouteCoordinates(const nlohmann::json &coordinates)
{
    if (coordinates.is_null())
        return;
    if (!coordinates.is_array())
        mapRouteRefused("coordinates", "a list of points");
    for (const auto &point : coordinates) {
        // A point with a key besides these three is refused as a whole. When it is not known, the
        // condition below stops at its first term, before any member is looked up.
        bool known = point.is_object();
        if (known)
            for (const auto &item : point.items())
                known = known && (item.key() == "lat" || item.key() == "lng" || item.key() == "waypoint");
        const auto waypoint = known ? point.find("waypoint") : point.end();
        if (!known || !mapRouteIsDegrees(point, "lat", 90) || !mapRouteIsDegrees(point, "lng", 180)
            || (waypoint != point.end() && !waypoint->is_boolean() && !waypoint->is_null()))
            mapRouteRefused("coordinates",
                "a list of points {\"lat\": -90 to 90, \"lng\": -180 to 180, \"waypoint\": true or false}");
    }
}

void mapRoutePointsDistance(const nlohmann::json &distances)
{
    if (distances.is_null())
        return;
    bool fits = distances.is_array();
    // A value that is not a list is swapped for an empty one here, because iterating an object or
    // a number would still yield elements. The refusal follows after the loop.
    for (const auto &distance : fits ? distances : nlohmann::json::array())
        fits = fits && mapRouteIsAmount(distance);
    if (!fits)
        mapRouteRefused("pointsDistance", "a list of numbers from 0 to 9999999.999");
}

void mapRouteLegs(const nlohmann::json &legs)
{
    if (legs.is_null())
        return;
    bool fits = legs.is_array();
    for (const auto &leg : fits ? legs : nlohmann::json::array()) {
        fits = fits && leg.is_object();
        // Leaves before find() is used on something that is not an object; fits is already false
        // by then.
        if (!fits)
            break;
        const auto distance = leg.find("distance");
        const auto polyline = leg.find("polyline");
        // Just these two keys of a leg are checked, and its other keys pass with whatever they
        // hold.
        fits = (distance == leg.end() || distance->is_null() || mapRouteIsAmount(*distance))
            && (polyline == leg.end() || polyline->is_null() || polyline->is_string());
    }
    if (!fits)
        mapRouteRefused("legs", "a list of legs, each a distance from 0 to 9999999.999 and a polyline text");
}

} // namespace

const nlohmann::json &MapRoute::checked(const nlohmann::json &route)
{
    if (!route.is_object())
        throw HttpError::badRequest("Every element of \"routes\" must be an object.");
    static const char *const keys[] = { "routeId", "distance", "tollDistance", "tollCost", "coordinates",
        "pointsDistance", "startWaypointId", "legs", "calculatedBy" };
    // This settles which keys may appear at all. "routeId" has no further check below, so its
    // value passes in any form.
    for (const auto &item : route.items())
        if (std::find_if(std::begin(keys), std::end(keys), [&](const char *key) { return item.key() == key; })
            == std::end(keys))
            throw HttpError::badRequest("A route has no key \"" + item.key() + "\".");
    for (const char *key : { "distance", "tollDistance", "tollCost" })
        mapRouteAmount(route, key);
    // A missing key becomes null here, which the helpers accept.
    mapRouteCoordinates(route.value("coordinates", nlohmann::json()));
    mapRoutePointsDistance(route.value("pointsDistance", nlohmann::json()));
    mapRouteLegs(route.value("legs", nlohmann::json()));
    const auto start = route.find("startWaypointId");
    // A whole number above zero is needed: 7 passes, while 0, 7.5 and "7" are refused.
    if (start != route.end() && !start->is_null()
        && !(start->is_number_integer() && start->get<std::int64_t>() > 0))
        mapRouteRefused("startWaypointId", "a waypoint id");
    const auto by = route.find("calculatedBy");
    if (by != route.end() && !by->is_null() && *by != "trimble")
        mapRouteRefused("calculatedBy", "\"trimble\" or null");
    // This is the caller's own object and not a copy, so the result must not outlive the argument.
    return route;
}

} // namespace localserver
