#pragma once

#include <optional>
#include <string>

namespace localserver {

// The company's calendar day of a stored date or time: a stored date counts
// as written, a stored time by its day in the company's zone
// (TimeZone::dayOf, in SQL the zone_date function), so a Chicago evening on
// a period's last day is in the period although its UTC day is the next.
// Report periods, pay run cutoffs, the days papers print and the days a
// booking counts all read a day this one way.

// The SQL expression of a column's company day, the company's zone bound at
// `zoneParameter`.
std::string companyDayOf(const std::string &column, int zoneParameter);

// The SQL conditions (each starting with " AND ") keep a column whose
// company day is on or after / on or before (after / on or before for
// companyDayAfter) the day bound at `dayParameter`, the company's zone bound
// at `zoneParameter`. The UTC day of a stored time is at most a day from its
// company day: that coarse test goes first, so the day indexes narrow the
// rows.
std::string companyDayFrom(const std::string &column, int dayParameter, int zoneParameter);
std::string companyDayAfter(const std::string &column, int dayParameter, int zoneParameter);
std::string companyDayTo(const std::string &column, int dayParameter, int zoneParameter);

// Whether a stored date or time lies in the period on the company's
// calendar; an empty value lies in none.
bool inCompanyDays(const std::string &value, const std::optional<std::string> &from,
    const std::optional<std::string> &to, const std::string &zone);

} // namespace localserver
