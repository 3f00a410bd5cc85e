#pragma once

#include "records/CompanyContext.h"
#include "records/RecordStore.h"

#include <nlohmann/json.hpp>

namespace localserver {

class Api;
class RoutePlanner;

// The road distance between two saved locations, as the movement and
// empty-move forms ask for it:
//   POST maps/distance {"ids": [from, to]} (ids as numbers or texts)
//     {"distance", "pointDistance", "tollDistance", "tollCost", "polyline",
//      "calculatedBy", "milesPerState"}: the great-circle miles times the
//     practical road factor, split between the states the line crosses
//     ([{"state", "distance"}]), no tolls; the same numbers every time.
//     Not two ids, or the same id twice: 400; a location the company does
//     not have: 404; one without coordinates: 422.
class DistanceRoutes
{
public:
    static constexpr const char *calculatedBy = "localserver";

    DistanceRoutes(RecordStore &store, CompanyContext &companies, const RoutePlanner &planner)
        : m_store(store)
        , m_companies(companies)
        , m_planner(planner)
    { }

    void registerOn(Api &api);

    // The answer for two stored locations (also for the empty-move path).
    nlohmann::json distance(const std::string &tenantId, std::int64_t from, std::int64_t to);

private:
    RecordStore &m_store;
    CompanyContext &m_companies;
    const RoutePlanner &m_planner;
};

} // namespace localserver
