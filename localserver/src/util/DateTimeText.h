#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace localserver::datetime {

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
std::int64_t daysFromCivil(int year, unsigned month, unsigned day);
std::string civilFromDays(std::int64_t days); // "YYYY-MM-DD"

// "YYYY-MM-DD" when the text is exactly such a valid date.
std::optional<std::string> parseDate(std::string_view text);

// An ISO 8601 date-time ("YYYY-MM-DDTHH:MM[:SS[.fff]]" with "Z", "+HH:MM",
// the hour also as one digit,
// "+HHMM" or no zone; a blank may stand for the "T") as milliseconds since the
// epoch. It is read whole: a date of the calendar (leap years), a time from
// 00:00 to 23:59:59 and an offset within 14 hours of UTC, nothing after it. A text without zone, and a plain
// date (its midnight), are read with `defaultOffsetMinutes`.
std::optional<std::int64_t> parseDateTime(std::string_view text, int defaultOffsetMinutes);

// Milliseconds since the epoch as "YYYY-MM-DDTHH:MM:SS.sssZ".
std::string formatUtc(std::int64_t epochMs);
// Now by the system clock, so written: the stamp of a change, an upload or a logged action.
std::string nowUtc();

} // namespace localserver::datetime
