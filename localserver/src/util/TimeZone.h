#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace localserver {

// UTC offsets of IANA time zones, read from the system's zone files
// (/usr/share/zoneinfo). A zone that cannot be read counts as UTC.
class TimeZone
{
public:
    static int offsetMinutes(const std::string &zone, std::int64_t epochSeconds);
    // The zone's calendar date at that moment, "YYYY-MM-DD".
    static std::string localDate(const std::string &zone, std::int64_t epochSeconds);
    // The instant, in milliseconds since the epoch, of a date-time text
    // (as datetime::parseDateTime reads it): one that names its zone as
    // written; one without a zone, and a plain date (its midnight), as the
    // zone's wall-clock time, with the offset in effect at that time, not
    // today's. A wall-clock time that the zone skips or shows twice takes
    // the offset in effect before the change.
    static std::optional<std::int64_t> parseDateTime(std::string_view text, const std::string &zone);
    // The zone's calendar day, "YYYY-MM-DD", of a date or date-time text: a
    // plain date as written, a date-time at the instant parseDateTime()
    // reads (so "2026-12-25T01:30:00Z" is 2026-12-24 in America/Chicago).
    // A text that is neither comes back as it is.
    static std::string dayOf(std::string_view text, const std::string &zone);
};

} // namespace localserver
