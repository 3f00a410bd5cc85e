#pragma once

#include <cstdint>
#include <string>

namespace localserver {

// UTC offsets of IANA time zones, read from the system's zone files
// (/usr/share/zoneinfo). A zone that cannot be read counts as UTC.
class TimeZone
{
public:
    static int offsetMinutes(const std::string &zone, std::int64_t epochSeconds);
    // The zone's calendar date at that moment, "YYYY-MM-DD".
    static std::string localDate(const std::string &zone, std::int64_t epochSeconds);
};

} // namespace localserver
