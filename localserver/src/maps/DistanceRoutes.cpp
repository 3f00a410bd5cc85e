/*
 * Answers the driving distance between two of a company's locations. The handler turns the body
 * into two different positive ids; distance() then reads their stored coordinates, has the planner
 * route between them and shapes the first leg into the answer. A location that is not found gives
 * 404, and one without numeric coordinates gives 422, both before any route is planned.
 */
#include "maps/DistanceRoutes.h"

#include "api/Api.h"
#include "http/HttpError.h"
#include "http/Responses.h"
#include "maps/RoutePlanner.h"
#include "records/KindRegistry.h"
#include "shapes/BodyReading.h"

#include <httplib.h>

#include <cmath>

namespace localserver {
namespace {

std::int64_t distanceIdOf(const nlohmann::json &value)
{
    std::int64_t id = 0;
    if (value.is_number_integer())
        id = value.get<std::int64_t>();
    else if (value.is_string()) {
        const std::string &text = value.get_ref<const std::string &>();
        // At most 18 digits are accepted, which fits a 64-bit integer, so stoll() cannot overflow.
        // "42" gives 42, while "-1" and "4.5" become 0 and are refused below.
        const bool digits
            = !text.empty() && text.size() < 19 && text.find_first_not_of("0123456789") == std::string::npos;
        id = digits ? std::stoll(text) : 0;
    }
    if (id <= 0)
        throw HttpError::badRequest("\"ids\" must hold two location ids.");
    return id;
}

double distanceRounded(double value, int decimals = 3)
{
    // With three decimals 12.34567 becomes 12345.67, rounds to 12346 and returns as 12.346.
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

} // namespace

void DistanceRoutes::registerOn(Api &api)
{
    api.post("maps/distance", BodyShape::of({ body::required("ids", body::ids("locations", 2)) }),
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            const BodyReading body = BodyReading::of(req);
            const auto ids = body.find("ids");
            if (ids == body.end() || !ids->is_array() || ids->size() != 2)
                throw HttpError::badRequest("\"ids\" must hold two location ids.");
            const std::int64_t from = distanceIdOf((*ids)[0]);
            const std::int64_t to = distanceIdOf((*ids)[1]);
            // Compared after conversion, so 7 and "7" count as the same location.
            if (from == to)
                throw HttpError::badRequest("The two locations are the same.");
            sendJson(res, 200, distance(session.tenantId, from, to));
        });
}

nlohmann::json DistanceRoutes::distance(const std::string &tenantId, std::int64_t from, std::int64_t to)
{
    const ListScope scope { &m_store.kinds().get("locations"), tenantId, {}, 0 };
    const auto company = m_companies.of(tenantId);
    std::vector<geo::LatLon> points;
    // The points keep the order from, to; the route and the point distance below rely on it.
    for (const std::int64_t id : { from, to }) {
        const auto location = m_store.read(scope, id, company.list());
        if (!location)
            throw HttpError::notFound("No locations record " + std::to_string(id) + ".");
        const auto lat = location->find("latitude");
        const auto lon = location->find("longitude");
        if (lat == location->end() || lon == location->end() || !lat->is_number() || !lon->is_number())
            throw HttpError(
                422, "The location " + location->value("name", std::string()) + " has no coordinates.");
        points.push_back({ lat->get<double>(), lon->get<double>() });
    }
    RoutePlanner::Options options;
    options.avoidTolls = true;
    const auto legs = m_planner.plan(points, options, true);
    const RoutePlanner::Leg &leg = legs.front();
    nlohmann::json states = nlohmann::json::array();
    // Each state is rounded on its own, so the sum can differ slightly from the rounded total:
    // 0.0004 twice gives 0 and 0, but 0.0008 gives 0.001.
    for (const auto &[code, miles] : leg.milesPerState)
        states.push_back({ { "state", code }, { "distance", distanceRounded(miles) } });
    // "distance" is the length of the planned leg, while "pointDistance" comes from the two
    // coordinates alone. The route is planned with avoidTolls set, and both toll figures are
    // constants.
    return { { "distance", distanceRounded(leg.miles) },
        { "pointDistance", distanceRounded(geo::miles(points[0], points[1])) }, { "tollDistance", 0.0 },
        { "tollCost", 0.0 }, { "polyline", geo::encodePolyline(leg.points) },
        { "calculatedBy", calculatedBy }, { "milesPerState", states } };
}

} // namespace localserver
