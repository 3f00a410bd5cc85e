#include "orders/MeasuredMiles.h"

#include "gate/Caller.h"
#include "http/HttpError.h"
#include "maps/RoadMiles.h"
#include "orders/MovementKindRules.h"
#include "orders/MovementPlaces.h"
#include "orders/OrderMiles.h"

#include <cmath>
#include <vector>

namespace localserver {
namespace {

// A distance a body sends: 0 for none, 400 for one that is no number of
// miles within the ceiling of every field of miles.
double givenOf(const nlohmann::json &sent, const std::string &name)
{
    if (!sent.is_null()
        && (!sent.is_number() || !std::isfinite(sent.get<double>()) || sent.get<double>() < 0
            || sent.get<double>() > 1e7))
        throw HttpError::badRequest("\"" + name + "\" must be a number of miles from 0 to 10000000.");
    return sent.is_null() ? 0 : sent.get<double>();
}

} // namespace

double MeasuredMiles::ofPoints(RecordStore &store, const std::string &tenantId,
    const BodyReading &coordinates, const ListContext &context)
{
    std::vector<geo::LatLon> points;
    for (const BodyReading &c : coordinates.items()) {
        if (!c.is_object())
            continue;
        const nlohmann::json lat = c.value("lat", nlohmann::json());
        const nlohmann::json lng = c.value("lng", nlohmann::json());
        if (lat.is_number() && lng.is_number())
            points.push_back({ lat.get<double>(), lng.get<double>() });
    }
    if (points.size() < 2)
        return 0;
    return RoadMiles(OrderMiles::mapSettings(store, tenantId, context)).total(points);
}

double MeasuredMiles::ofRoute(const Caller &caller, RecordStore &store, const std::string &tenantId,
    const BodyReading &route, const nlohmann::json &leg, const std::vector<nlohmann::json> &stops,
    const ListContext &context)
{
    const nlohmann::json sent
        = route.is_object() ? route.value("distance", nlohmann::json()) : nlohmann::json();
    if (caller.everything() || caller.holds(MovementKindRules::editDistanceRight))
        return distance(caller, sent,
            sent.is_null() && route.is_object() ? ofPoints(store, tenantId, route["coordinates"], context)
                                                : 0);
    // A leg that ends at no place the service knows (a planned empty run
    // after the load) has no miles it could measure: none are stored.
    const std::vector<std::int64_t> places = MovementPlaces::locations(leg, stops);
    if (places.size() < 2) {
        givenOf(sent, "distance");
        return 0;
    }
    return distance(caller, sent, OrderMiles::roadMiles(store, tenantId, places, context));
}

nlohmann::json MeasuredMiles::routeFields(const BodyReading &route)
{
    // Only what the route holds: a member left out keeps what the leg
    // stores; a null toll is none, a null list an empty one.
    nlohmann::json fields = nlohmann::json::object();
    for (const char *name : { "tollDistance", "tollCost" })
        if (route.contains(name))
            fields[name] = route.value(name, nlohmann::json(0));
    for (const auto &[sent, stored] : { std::pair { "coordinates", "waypoints" },
             std::pair { "pointsDistance", "pointsDistance" }, std::pair { "legs", "legs" } })
        if (route.contains(sent))
            fields[stored] = route.value(sent, nlohmann::json::array());
    if (route.contains("calculatedBy"))
        fields["calculatedBy"] = route.value("calculatedBy", nlohmann::json());
    return fields;
}

bool MeasuredMiles::same(double a, double b)
{
    // Each leg is reported to the metre or the thousandth of a mile; a few
    // hundredths over a long route are rounding, not another route.
    return std::abs(a - b) <= 0.05 + std::max(std::abs(a), std::abs(b)) * 1e-4;
}

double MeasuredMiles::distance(
    const Caller &caller, const nlohmann::json &sent, double measure, const std::string &name)
{
    const double given = givenOf(sent, name);
    if (caller.everything() || caller.holds(MovementKindRules::editDistanceRight))
        return sent.is_null() ? measure : given;
    if (given != 0 && !same(given, measure))
        throw HttpError::forbidden("You have no right to edit distances.");
    return measure;
}

} // namespace localserver
