#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace localserver::trailers {

// The days a dropped trailer stood idle, counted in the company's calendar
// days: from the day of its drop to the day the drop ended (the trailer's
// next drop or its release: a date-time text) or, while it still stands
// there, today (a date, "YYYY-MM-DD"). A trailer dropped today stood 0 days;
// a drop without a readable date has no count. The trailer pool and the Drop
// Trailer Report both count so.
std::optional<std::int64_t> idleDays(const std::string &dropDate, const std::string &until, const std::string &zone);

} // namespace localserver::trailers
