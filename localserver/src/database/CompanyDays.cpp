/*
 * Builds SQL text and a matching C++ test that compare a stored value's company day with a
 * period's bounds. Parameters go in by number, so the caller must bind the day and the zone there.
 */
#include "database/CompanyDays.h"

#include "util/TimeZone.h"

namespace localserver {
namespace {

std::string companyDayBound(const std::string &column, int dayParameter, int zoneParameter,
    const char *comparison, const char *coarse, const char *slack)
{
    // With "d", day 2 and ">=", the coarse test reads substr(d, 1, 10) >= COALESCE(date(?2, '-1
    // day'), ?2). Where date() cannot read the day it gives NULL, and the day itself is compared.
    const std::string day = "?" + std::to_string(dayParameter);
    return " AND substr(" + column + ", 1, 10) " + coarse + " COALESCE(date(" + day + ", '" + slack + "'), "
        + day + ") AND " + companyDayOf(column, zoneParameter) + " " + comparison + " " + day;
}

} // namespace

std::string companyDayOf(const std::string &column, int zoneParameter)
{
    return "zone_date(" + column + ", ?" + std::to_string(zoneParameter) + ")";
}

std::string companyDayFrom(const std::string &column, int dayParameter, int zoneParameter)
{
    return companyDayBound(column, dayParameter, zoneParameter, ">=", ">=", "-1 day");
}

std::string companyDayAfter(const std::string &column, int dayParameter, int zoneParameter)
{
    return companyDayBound(column, dayParameter, zoneParameter, ">", ">=", "-1 day");
}

std::string companyDayTo(const std::string &column, int dayParameter, int zoneParameter)
{
    return companyDayBound(column, dayParameter, zoneParameter, "<=", "<=", "+1 day");
}

bool inCompanyDays(const std::string &value, const std::optional<std::string> &from,
    const std::optional<std::string> &to, const std::string &zone)
{
    if (value.empty())
        return false;
    const std::string day = TimeZone::dayOf(value, zone);
    return (!from || day >= *from) && (!to || day <= *to);
}

} // namespace localserver
