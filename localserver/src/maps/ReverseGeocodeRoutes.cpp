/*
 * Answers a posted point with the nearest known place, as a list of one entry or none. A single
 * closure scans one record kind of the session's tenant and is run twice, over ZIP codes and then
 * over locations. Both runs share the best distance and the best row so far, so the second run
 * only replaces a result it matches or beats.
 */
#include "maps/ReverseGeocodeRoutes.h"

#include "api/Api.h"
#include "http/Responses.h"
#include "maps/GeoMath.h"
#include "orders/JsonMembers.h"
#include "records/KindRegistry.h"
#include "records/RecordQuery.h"
#include "shapes/BodyReading.h"

#include <httplib.h>

#include <optional>

namespace localserver {

void ReverseGeocodeRoutes::registerOn(Api &api)
{
    api.post("maps/reverse-geocode",
        BodyShape::of(
            { body::required("lat", body::number(-90, 90)), body::required("lng", body::number(-180, 180)) }),
        [this](const Session &session, const httplib::Request &req, httplib::Response &res) {
            // The body is its declared shape: a place on the globe.
            const BodyReading body = BodyReading::of(req);
            const geo::LatLon point { body["lat"].get<double>(), body["lng"].get<double>() };
            const auto context = m_companies.of(session.tenantId).list();
            std::optional<nlohmann::json> nearest;
            // Starting at the reach makes it the cut-off too: a row at exactly 25 miles still
            // counts, one beyond it never becomes the nearest.
            double best = reachMiles;
            const auto consider = [&](const char *path, const char *street) {
                ListRequest request;
                request.fields = { "city", "state", "zip", "latitude", "longitude" };
                if (street)
                    request.fields.push_back(street);
                for (const auto &row : queryRows(m_store,
                         { &m_store.kinds().get(path), session.tenantId, {}, 0 }, request, context)) {
                    // Rows without numeric coordinates cannot be measured and are passed over.
                    const auto lat = row.find("latitude"), lon = row.find("longitude");
                    if (lat == row.end() || lon == row.end() || !lat->is_number() || !lon->is_number())
                        continue;
                    const double miles = geo::miles(point, { lat->get<double>(), lon->get<double>() });
                    // Only a strictly greater distance is skipped, so on a tie the later row wins.
                    // With a ZIP at 3 miles, a location at 3 replaces it and one at 4 does not.
                    // This is why the locations must be scanned last.
                    if (miles > best)
                        continue;
                    best = miles;
                    nearest = nlohmann::json { { "address",
                                                   street ? members::textOf(row, street) : std::string() },
                        { "city", members::textOf(row, "city") }, { "state", members::textOf(row, "state") },
                        { "zip", members::textOf(row, "zip") } };
                }
            };
            consider("zips", nullptr);
            // A saved place as near as a ZIP's centre wins: it knows the street.
            consider("locations", "address");
            sendJson(res, 200, nearest ? nlohmann::json::array({ *nearest }) : nlohmann::json::array());
        });
}

} // namespace localserver
