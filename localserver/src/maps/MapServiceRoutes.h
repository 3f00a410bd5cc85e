#pragma once

#include "maps/MapAccounts.h"
#include "maps/RoutePlanner.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace localserver {

// The map services, outside "/api/app/" (no tenant header; the company is
// the one whose map key the request carries). They answer CORS, so the map
// pages may call them.
//   POST /directions/v2:computeRoutes  Routes API computeRoutes: headers
//        X-Goog-Api-Key and X-Goog-FieldMask; errors {"error": {"code",
//        "message", "status"}}: 400 INVALID_ARGUMENT, 403 PERMISSION_DENIED,
//        404 NOT_FOUND; stops all at one place give {"routes": []}.
//   POST /mapservices/route     {"stops": [{lat, lon}], "options"}: the legs and
//        "MileageReportLines" (one line per stop, "LMiles" from the previous one)
//   POST /mapservices/report    {"ReportRoutes": [...]}: one state report per
//        route ("StateReportLines" with "StCntry", "Total", "Toll", "Tolls"
//        and a "TOTAL" line); HTML unless JSON is asked for
//   POST /mapservices/geocode   {"address": {addr, city, state, zip} | {searchString}}
//        -> {"lat", "lon"}; 404 with a text when nothing matches
// The three /mapservices paths take the key in X-Map-Key; a wrong one answers
// 401 with a text.
class MapServiceRoutes
{
public:
    MapServiceRoutes(MapAccounts &accounts, const RoutePlanner &planner)
        : m_accounts(accounts)
        , m_planner(planner)
    { }

    void registerOn(httplib::Server &server);
    // Whether a path is one of the map services (the test hooks' faults cover them).
    static bool isServicePath(std::string_view path);

    // The answer masked to the listed fields ("routes.legs.distanceMeters,...").
    static nlohmann::json applyFieldMask(const nlohmann::json &value, const std::string &mask);
    // The state report of one route (its "StateReportLines").
    static nlohmann::json stateReport(const std::vector<RoutePlanner::Leg> &legs);

private:
    void computeRoutes(const httplib::Request &req, httplib::Response &res);
    void route(const httplib::Request &req, httplib::Response &res);
    void report(const httplib::Request &req, httplib::Response &res);
    void geocode(const httplib::Request &req, httplib::Response &res);
    // The companies of the request's X-Map-Key; empty after answering 401.
    std::vector<std::string> keyHolders(const httplib::Request &req, httplib::Response &res);

    MapAccounts &m_accounts;
    const RoutePlanner &m_planner;
};

} // namespace localserver
