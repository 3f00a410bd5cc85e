#pragma once

#include <optional>
#include <string>

namespace localserver::reports {

// A report's period is a span of the company's calendar days: a stored date
// counts as written, a stored time by its day in the company's zone
// (TimeZone::dayOf), so a Chicago evening on the period's last day is in it
// although its UTC day is the next.
//
// The SQL conditions (each starting with " AND ") keep a column whose
// company day is on or after / on or before the day bound at `dayParameter`,
// the company's zone bound at `zoneParameter`. The UTC day of a stored time
// is at most a day from its company day: that coarse test goes first, so the
// day indexes narrow the rows.
std::string companyDayFrom(const std::string &column, int dayParameter, int zoneParameter);
std::string companyDayTo(const std::string &column, int dayParameter, int zoneParameter);

// Whether a stored date or time lies in the period on the company's
// calendar; an empty value lies in none.
bool inCompanyDays(const std::string &value, const std::optional<std::string> &from,
    const std::optional<std::string> &to, const std::string &zone);

} // namespace localserver::reports
