/*
 * Serves routing, state mileage and geocoding requests over HTTP from the local planner and the
 * tenants' own places. Each POST handler checks the map key, reads the JSON body, gathers
 * coordinates and then asks the planner or the geocoder. A handler that finds something wrong
 * writes the error answer itself and returns at once. The computeRoutes path answers errors as
 * JSON objects, while the /mapservices paths answer them as plain text. Exceptions that escape a
 * handler are caught by the wrapper it is registered with.
 */
#include "maps/MapServiceRoutes.h"

#include "http/JsonBody.h"
#include "http/Responses.h"
#include "util/Log.h"

#include <httplib.h>

#include <cmath>
#include <cstdio>
#include <sstream>

namespace localserver {
namespace {

constexpr double mapServiceMilesPerKilometre = 0.62137119224;

// Pages from another origin send the key in a custom header, so the browser asks for permission
// first and blocks headers that are not listed. A new request header read by a handler must be
// added here too.
void allowCors(httplib::Response &res)
{
    res.set_header("Access-Control-Allow-Origin", "*");
    res.set_header("Access-Control-Allow-Methods", "POST, OPTIONS");
    res.set_header(
        "Access-Control-Allow-Headers", "Content-Type, X-Map-Key, X-Goog-Api-Key, X-Goog-FieldMask");
    res.set_header("Access-Control-Max-Age", "600");
}

// The code serves twice, as the HTTP status and inside the body, so the two cannot differ.
void googleError(httplib::Response &res, int code, const char *status, const std::string &message)
{
    sendJson(res, code, { { "error", { { "code", code }, { "message", message }, { "status", status } } } });
}

void mapServicePlainText(httplib::Response &res, int status, const std::string &text)
{
    res.status = status;
    res.set_content(text, "text/plain; charset=utf-8");
}

// Gives a fixed number of digits, so 12.5 becomes "12.500". The reports carry their figures as
// such texts and not as JSON numbers.
std::string decimal(double value, int digits = 3)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

// Takes 41.8 as well as "41.8". Everything else becomes NaN, and so does a text that does not
// parse, so callers check coordinates with isfinite before using them.
double mapServiceNumber(const nlohmann::json &value)
{
    if (value.is_number())
        return value.get<double>();
    if (value.is_string()) {
        try {
            return std::stod(value.get<std::string>());
        } catch (const std::exception &) { }
    }
    return NAN;
}

RoutePlanner::Options plannerOptions(const nlohmann::json &options)
{
    RoutePlanner::Options result;
    if (!options.is_object())
        return result;
    const int type = int(mapServiceNumber(options.value("routingType", nlohmann::json(0))));
    // Just 1 and 2 are cast to the enum; another number leaves the planner's default in place.
    if (type == 1 || type == 2)
        result.routingType = RoutePlanner::RoutingType(type);
    result.highwayOnly = options.value("highwayOnly", false) == true;
    result.avoidTolls = options.value("avoidTolls", false) == true;
    return result;
}

nlohmann::json latLng(const geo::LatLon &p)
{
    return { { "latLng", { { "latitude", p.lat }, { "longitude", p.lon } } } };
}

} // namespace

// One exact path and one prefix: rfind with position 0 can match at the start only. Every path
// under /mapservices/ counts, whether or not a handler is registered for it.
bool MapServiceRoutes::isServicePath(std::string_view path)
{
    return path == "/directions/v2:computeRoutes" || path.rfind("/mapservices/", 0) == 0;
}

void MapServiceRoutes::registerOn(httplib::Server &server)
{
    // The browser's advance request does not carry the key, so it is answered with 204 and the
    // headers alone, before any key check.
    const auto options = [](const httplib::Request &, httplib::Response &res) {
        allowCors(res);
        res.status = 204;
    };
    // The headers are set before the handler runs, so a page can also read the error answers. An
    // exception is logged in full, while the client gets a general text with status 500. The
    // handler is captured by value because the server calls it long after this function has
    // returned.
    const auto guarded = [](auto handler) {
        return [handler](const httplib::Request &req, httplib::Response &res) {
            allowCors(res);
            try {
                handler(req, res);
            } catch (const std::exception &e) {
                log::error(std::string("map service failed: ") + e.what());
                mapServicePlainText(res, 500, "The map service failed.");
            }
        };
    };
    for (const char *path : { "/directions/v2:computeRoutes", "/mapservices/route", "/mapservices/report",
             "/mapservices/geocode" })
        server.Options(path, options);
    // The handlers hold this object's pointer, so it must outlive the server's use of them.
    server.Post("/directions/v2:computeRoutes",
        guarded([this](const httplib::Request &req, httplib::Response &res) { computeRoutes(req, res); }));
    server.Post("/mapservices/route",
        guarded([this](const httplib::Request &req, httplib::Response &res) { route(req, res); }));
    server.Post("/mapservices/report",
        guarded([this](const httplib::Request &req, httplib::Response &res) { report(req, res); }));
    server.Post("/mapservices/geocode",
        guarded([this](const httplib::Request &req, httplib::Response &res) { geocode(req, res); }));
}

// Keeps the parts of a JSON value that a comma-separated list of dotted paths names. With
// "routes.legs.duration,routes.legs.distanceMeters" each leg keeps those two keys and loses its
// polyline and end points. Paths that match nothing add nothing, and an empty mask leaves an empty
// object.
nlohmann::json MapServiceRoutes::applyFieldMask(const nlohmann::json &value, const std::string &mask)
{
    std::vector<std::vector<std::string>> paths;
    std::stringstream list(mask);
    for (std::string path; std::getline(list, path, ',');) {
        std::vector<std::string> parts;
        std::stringstream dotted(path);
        for (std::string part; std::getline(dotted, part, '.');)
            if (!part.empty())
                parts.push_back(part);
        if (!parts.empty())
            paths.push_back(parts);
    }
    // The type is spelled out as std::function because the lambda calls itself by name.
    const std::function<nlohmann::json(
        const nlohmann::json &, std::size_t, const std::vector<const std::vector<std::string> *> &)>
        keep = [&keep](const nlohmann::json &node, std::size_t depth,
                   const std::vector<const std::vector<std::string> *> &wanted) -> nlohmann::json {
        // This also guards the lookup further down: after it, each path in the list has a part at
        // this depth.
        for (const auto *path : wanted)
            if (path->size() <= depth || (*path)[depth] == "*")
                return node; // the whole of it was asked for
        // A list uses up no part of the path, so "routes.legs" reaches into every element without
        // an index.
        if (node.is_array()) {
            nlohmann::json out = nlohmann::json::array();
            for (const auto &item : node)
                out.push_back(keep(item, depth, wanted));
            return out;
        }
        // A path that goes deeper than a plain value keeps that value.
        if (!node.is_object())
            return node;
        nlohmann::json out = nlohmann::json::object();
        // Only the paths that name this key go down with it, so a path for one branch cannot keep
        // anything in another. Keys that no path names are left out.
        for (const auto &[key, child] : node.items()) {
            std::vector<const std::vector<std::string> *> below;
            for (const auto *path : wanted)
                if ((*path)[depth] == key)
                    below.push_back(path);
            if (!below.empty())
                out[key] = keep(child, depth + 1, below);
        }
        return out;
    };
    // These point into paths, which must not grow or shrink from here on.
    std::vector<const std::vector<std::string> *> all;
    for (const auto &path : paths)
        all.push_back(&path);
    return keep(value, 0, all);
}

void MapServiceRoutes::computeRoutes(const httplib::Request &req, httplib::Response &res)
{
    const std::string key = req.get_header_value("X-Goog-Api-Key");
    const std::string mask = req.get_header_value("X-Goog-FieldMask");
    // Both headers are required, and a missing key is reported before a missing mask. This comes
    // first because the key lookup that follows decrypts the password of tenant after tenant.
    if (key.empty() || mask.empty()) {
        googleError(res, 400, "INVALID_ARGUMENT",
            key.empty() ? "The request is missing a valid API key." : "FieldMask is a required parameter.");
        return;
    }
    const auto tenants = m_accounts.tenantsWithKey(key);
    if (tenants.empty()) {
        googleError(res, 403, "PERMISSION_DENIED", "The provided API key is not valid for the Routes API.");
        return;
    }
    const auto body = JsonBody::parseValue(req.body);
    if (!body || !body->is_object() || !body->contains("origin") || !body->contains("destination")) {
        googleError(res, 400, "INVALID_ARGUMENT", "Origin and destination must be set.");
        return;
    }
    // Travel order matters, because leg i is later paired with points i and i + 1. An
    // "intermediates" value that is not a list is ignored.
    std::vector<nlohmann::json> waypoints { (*body)["origin"] };
    if (body->contains("intermediates") && (*body)["intermediates"].is_array())
        for (const auto &w : (*body)["intermediates"])
            waypoints.push_back(w);
    waypoints.push_back((*body)["destination"]);

    std::vector<geo::LatLon> points;
    // Each waypoint yields exactly one point or ends the request, so the points line up with the
    // waypoints. Coordinates are used before an address when both are given.
    for (const auto &w : waypoints) {
        const nlohmann::json place
            = w.is_object() ? w.value("location", nlohmann::json::object()) : nlohmann::json();
        if (place.is_object() && place.contains("latLng")) {
            const auto &ll = place["latLng"];
            const double lat = mapServiceNumber(ll.value("latitude", nlohmann::json()));
            const double lon = mapServiceNumber(ll.value("longitude", nlohmann::json()));
            // isfinite comes first because NaN would pass both range comparisons.
            if (!std::isfinite(lat) || !std::isfinite(lon) || std::abs(lat) > 90 || std::abs(lon) > 180) {
                googleError(res, 400, "INVALID_ARGUMENT", "A waypoint has an invalid location.");
                return;
            }
            points.push_back({ lat, lon });
            continue;
        }
        const std::string address = w.is_object() && w.contains("address") && w["address"].is_string()
            ? w["address"].get<std::string>()
            : std::string();
        // Without an address the lookup is skipped, and the 404 then says that the location is
        // missing instead of naming a text that could not be found. The search covers just the
        // tenants that hold the key.
        const auto found = address.empty() ? std::nullopt : m_accounts.geocode(tenants, address);
        if (!found) {
            googleError(res, 404, "NOT_FOUND",
                address.empty() ? "A waypoint has no location."
                                : "The address \"" + address + "\" could not be geocoded.");
            return;
        }
        points.push_back(*found);
    }

    RoutePlanner::Options options;
    const bool overview = body->value("polylineQuality", std::string()) == "OVERVIEW";
    // An overview gets a far coarser line, with a spacing of 25 miles where other requests get 2.
    options.pointSpacingMiles = overview ? 25 : 2;
    const auto legs = m_planner.plan(points, options, false);
    nlohmann::json legList = nlohmann::json::array();
    for (std::size_t i = 0; i < legs.size(); ++i) {
        // Points at one place make a leg of no length, which the Routes
        // API answers without its distance (a zero is left out).
        nlohmann::json leg = { { "duration", std::to_string(std::llround(legs[i].miles / 55 * 3600)) + "s" },
            { "polyline", { { "encodedPolyline", geo::encodePolyline(legs[i].points) } } },
            { "startLocation", latLng(points[i]) }, { "endLocation", latLng(points[i + 1]) } };
        // Miles become kilometres and then whole metres: 100 miles give 160934.
        if (const long long metres = std::llround(legs[i].miles / mapServiceMilesPerKilometre * 1000);
            metres > 0)
            leg["distanceMeters"] = metres;
        legList.push_back(std::move(leg));
    }
    const nlohmann::json answer = { { "routes", nlohmann::json::array({ { { "legs", legList } } }) } };
    // The mask is applied to the whole answer, so its paths start at "routes".
    sendJson(res, 200, applyFieldMask(answer, mask));
}

// On failure the 401 answer is already written, so a caller that gets an empty list must return
// without touching the response.
std::vector<std::string> MapServiceRoutes::keyHolders(const httplib::Request &req, httplib::Response &res)
{
    auto tenants = m_accounts.tenantsWithKey(req.get_header_value("X-Map-Key"));
    if (tenants.empty())
        mapServicePlainText(res, 401, "The map key is missing or not valid.");
    return tenants;
}

void MapServiceRoutes::route(const httplib::Request &req, httplib::Response &res)
{
    // Here the key only opens the service; the route itself uses no tenant data.
    if (keyHolders(req, res).empty())
        return;
    const auto body = JsonBody::parseValue(req.body);
    // Two stops are the least that make a leg, and the loop further down counts on legs[i - 1] for
    // each stop after the first.
    if (!body || !body->is_object() || !body->contains("stops") || !(*body)["stops"].is_array()
        || (*body)["stops"].size() < 2) {
        mapServicePlainText(res, 400, "A route needs at least two stops.");
        return;
    }
    std::vector<geo::LatLon> points;
    for (const auto &stop : (*body)["stops"]) {
        const double lat = mapServiceNumber(stop.value("lat", nlohmann::json()));
        const double lon = mapServiceNumber(stop.value("lon", nlohmann::json()));
        if (!std::isfinite(lat) || !std::isfinite(lon)) {
            mapServicePlainText(res, 400, "Every stop needs \"lat\" and \"lon\".");
            return;
        }
        points.push_back({ lat, lon });
    }
    const auto legs = m_planner.plan(points, plannerOptions(body->value("options", nlohmann::json())), false);
    nlohmann::json legList = nlohmann::json::array();
    nlohmann::json lines = nlohmann::json::array();
    // The loop runs over stops, and legs[i - 1] is the leg that arrives at stop i. Three stops
    // give three report lines and two legs, with "LMiles" at 0.000 for the first stop. The same
    // miles appear as a number in "legs" and as text in the lines.
    for (std::size_t i = 0; i < points.size(); ++i) {
        lines.push_back(
            { { "Stop",
                  { { "Coords",
                      { { "Lat", decimal(points[i].lat, 6) }, { "Lon", decimal(points[i].lon, 6) } } } } },
                { "LMiles", decimal(i == 0 ? 0 : legs[i - 1].miles) } });
        if (i > 0) {
            nlohmann::json line = nlohmann::json::array();
            for (const auto &p : legs[i - 1].points)
                line.push_back({ p.lat, p.lon });
            legList.push_back({ { "miles", legs[i - 1].miles }, { "points", line } });
        }
    }
    sendJson(res, 200, { { "legs", legList }, { "MileageReportLines", lines } });
}

// Adds up all legs of a route by state and writes one line for each, then a country line and a
// total. The map keeps the states sorted by code, so the order of the lines does not depend on the
// direction of travel.
nlohmann::json MapServiceRoutes::stateReport(const std::vector<RoutePlanner::Leg> &legs)
{
    std::map<std::string, std::pair<double, double>> states; // miles, toll miles
    double total = 0, tollMiles = 0, tollCost = 0;
    for (const auto &leg : legs) {
        total += leg.miles;
        tollMiles += leg.tollMiles;
        tollCost += leg.tollCost;
        for (const auto &[code, miles] : leg.milesPerState) {
            states[code].first += miles;
            // Toll miles by state are an estimate: a fixed share of the miles in toll states,
            // counted just for legs that have toll miles at all. A route planned without tolls
            // therefore shows zero in each state.
            if (leg.tollMiles > 0 && RoutePlanner::isTollState(code))
                states[code].second += miles * RoutePlanner::tollShare;
        }
    }
    nlohmann::json lines = nlohmann::json::array();
    double inStates = 0;
    for (const auto &[code, miles] : states) {
        inStates += miles.first;
        lines.push_back(
            { { "StCntry", code }, { "Total", decimal(miles.first) }, { "Toll", decimal(miles.second) },
                { "Tolls", decimal(miles.second * RoutePlanner::tollPerMile, 2) } });
    }
    // The country line repeats what the state lines hold.
    lines.push_back({ { "StCntry", "US" }, { "Total", decimal(inStates) }, { "Toll", decimal(tollMiles) },
        { "Tolls", decimal(tollCost, 2) } });
    // This total comes from the miles of the legs, while the country line sums the miles by state.
    // The toll columns of both lines come from the legs.
    lines.push_back({ { "StCntry", "TOTAL" }, { "Total", decimal(total) }, { "Toll", decimal(tollMiles) },
        { "Tolls", decimal(tollCost, 2) } });
    return lines;
}

// Builds one state report for each requested route, in the order of the request. A route with bad
// stops ends the whole request with a 400, and reports already built are dropped.
void MapServiceRoutes::report(const httplib::Request &req, httplib::Response &res)
{
    if (keyHolders(req, res).empty())
        return;
    const auto body = JsonBody::parseValue(req.body);
    if (!body || !body->is_object() || !body->contains("ReportRoutes")
        || !(*body)["ReportRoutes"].is_array()) {
        mapServicePlainText(res, 400, "\"ReportRoutes\" is missing.");
        return;
    }
    nlohmann::json reports = nlohmann::json::array();
    bool json = true;
    for (const auto &routeRequest : (*body)["ReportRoutes"]) {
        const auto reporting = routeRequest.value("ReportingOptions", nlohmann::json::object());
        // One route that does not ask for JSON turns the answer for all of them into the page
        // below. An empty list of routes leaves this true and gets an empty JSON list.
        json = json && reporting.is_object() && reporting.value("reportFmt", std::string()) == "JSON";
        std::vector<geo::LatLon> points;
        for (const auto &stop : routeRequest.value("Stops", nlohmann::json::array())) {
            const auto coords = stop.value("Coords", nlohmann::json::object());
            const double lat = mapServiceNumber(coords.value("Lat", nlohmann::json()));
            const double lon = mapServiceNumber(coords.value("Lon", nlohmann::json()));
            if (!std::isfinite(lat) || !std::isfinite(lon)) {
                mapServicePlainText(res, 400, "Every stop needs \"Coords\" with \"Lat\" and \"Lon\".");
                return;
            }
            points.push_back({ lat, lon });
        }
        if (points.size() < 2) {
            mapServicePlainText(res, 400, "A report route needs at least two stops.");
            return;
        }
        const auto o = routeRequest.value("Options", nlohmann::json::object());
        RoutePlanner::Options options;
        // The same rule for the type as in plannerOptions, but this request spells its keys
        // differently.
        const int type = int(mapServiceNumber(o.value("RoutingType", nlohmann::json(0))));
        if (type == 1 || type == 2)
            options.routingType = RoutePlanner::RoutingType(type);
        options.highwayOnly = o.value("HighwayOnly", false) == true;
        // Only the value 1 avoids tolls; a missing key counts as 3 and allows them.
        options.avoidTolls = int(mapServiceNumber(o.value("TollRoads", nlohmann::json(3)))) == 1;
        options.pointSpacingMiles = 1e9; // the line is not part of a report
        reports.push_back({ { "__type", "StateReport" },
            { "StateReportLines", stateReport(m_planner.plan(points, options, true)) } });
    }
    // This comes after the loop, so stops are checked the same way whichever format was asked for.
    if (!json) {
        // Asked without reportFmt JSON, the service answers with a page.
        res.status = 200;
        res.set_content("<html><body><table><tr><th>State</th></tr></table></body></html>", "text/html");
        return;
    }
    sendJson(res, 200, reports);
}

void MapServiceRoutes::geocode(const httplib::Request &req, httplib::Response &res)
{
    const auto tenants = keyHolders(req, res);
    if (tenants.empty())
        return;
    const auto body = JsonBody::parseValue(req.body);
    // An unreadable body or a missing address becomes null, which the geocoder answers with no
    // place. The client then gets the same 404 as for an unknown address. The address has to be an
    // object, so a bare text ends there too.
    const nlohmann::json address
        = body && body->is_object() ? body->value("address", nlohmann::json()) : nlohmann::json();
    const auto found = m_accounts.geocode(tenants, address);
    if (!found) {
        mapServicePlainText(res, 404, "No place matches the address.");
        return;
    }
    sendJson(res, 200, { { "lat", found->lat }, { "lon", found->lon } });
}

} // namespace localserver
