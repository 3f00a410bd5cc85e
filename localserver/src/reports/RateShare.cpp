/*
 * Counts a leg's loaded miles in SQL and turns such sums into its share of the order's rate.
 */
#include "reports/RateShare.h"

namespace localserver::reports {

std::string loadedMilesSql(const std::string &alias)
{
    // A null status counts as loaded.
    return "CASE WHEN COALESCE(" + alias + ".status, 'Loaded') <> 'Empty' THEN COALESCE(" + alias
        + ".distance, " + alias + ".miles, 0) ELSE 0 END";
}

double rateShare(double loadedMiles, double orderLoadedMiles, double miles, double orderMiles)
{
    // 300 of 1200 loaded miles give 0.25.
    if (orderLoadedMiles > 0)
        return loadedMiles / orderLoadedMiles;
    return orderMiles > 0 ? miles / orderMiles : 1.0;
}

} // namespace localserver::reports
