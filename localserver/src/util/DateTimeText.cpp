/*
 * Converts between calendar text and counts from 1970-01-01. Parsing checks the date fields first,
 * then reads an optional time and zone, and joins them through daysFromCivil into UTC
 * milliseconds. Formatting goes the other way: it splits milliseconds into days and a remainder
 * and lets civilFromDays write the date. Nothing here keeps state, and malformed text yields an
 * empty optional rather than an exception.
 */
#include "util/DateTimeText.h"

#include <chrono>
#include <cstdio>

namespace localserver::datetime {
namespace {

constexpr int dateTimeTextMaxOffset = 14 * 60;

// Reads exactly count decimal digits, with no sign or blank accepted. The bounds test lets callers
// probe near the end of the text. Callers ask for at most four digits, so value can't overflow;
// after a failure it may hold a partial number.
bool digits(std::string_view text, std::size_t pos, std::size_t count, int &value)
{
    if (pos + count > text.size())
        return false;
    value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

bool validDate(int year, int month, int day)
{
    static constexpr int lengths[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    // The month must be checked before it indexes lengths below.
    if (year < 1 || month < 1 || month > 12 || day < 1)
        return false;
    // Century years are leap only when divisible by 400: 2000 has a 29 February, 1900 has not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= lengths[month - 1] + (month == 2 && leap ? 1 : 0);
}

// Checks only the first ten characters and ignores what follows, so each caller has to deal with
// the rest of the text.
bool readDate(std::string_view text, int &year, int &month, int &day)
{
    return text.size() >= 10 && digits(text, 0, 4, year) && text[4] == '-' && digits(text, 5, 2, month)
        && text[7] == '-' && digits(text, 8, 2, day) && validDate(year, month, day);
}

} // namespace

std::int64_t daysFromCivil(int year, unsigned month, unsigned day)
{
    // Years are counted from March, which puts the leap day at the end; January and February
    // belong to the year before. 2024-02-29 becomes year 2023.
    year -= month <= 2;
    // Division truncates toward zero, so negative years are shifted to round down and yoe stays
    // within 0 to 399.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yoe = unsigned(year - era * 400);
    // Day of the March-based year, from 0. The 153/5 slope reproduces the 31 and 30 day pattern of
    // the months: 29 February gives 337 + 28 = 365.
    const unsigned doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the number of days in 400 years, and 719468 moves day 0 from 0000-03-01 to
    // 1970-01-01. For 2024-02-29: 5 * 146097 + 8765 - 719468 = 19782.
    return era * 146097 + std::int64_t(doe) - 719468;
}

std::string civilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // The leap days are taken out before dividing by 365. For day 19782, doe is 8765 and (8765 -
    // 6) / 365 gives 23; a plain division would give 24, a year too far.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned day = doy - (153 * mp + 2) / 5 + 1;
    const unsigned month = mp < 10 ? mp + 3 : mp - 9;
    // January and February return to the following calendar year, undoing the shift in
    // daysFromCivil.
    const std::int64_t year = std::int64_t(yoe) + era * 400 + (month <= 2);
    char text[32];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02u", static_cast<long long>(year), month, day);
    return text;
}

std::optional<std::string> parseDate(std::string_view text)
{
    int year = 0, month = 0, day = 0;
    // readDate tolerates a tail, so the exact length is required here.
    if (text.size() != 10 || !readDate(text, year, month, day))
        return std::nullopt;
    return std::string(text);
}

std::optional<std::int64_t> parseDateTime(std::string_view text, int defaultOffsetMinutes)
{
    int year = 0, month = 0, day = 0;
    if (!readDate(text, year, month, day))
        return std::nullopt;
    int hour = 0, minute = 0, second = 0, millis = 0;
    std::size_t pos = 10;
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == ' ')) {
        // The hour may have one digit ("2026-01-05 9:30"), as the client's
        // searches write it.
        const std::size_t h = pos + 1;
        const std::size_t hourDigits = text.size() > h + 1 && text[h + 1] == ':' ? 1 : 2;
        // The length test stands before the read of the colon, which keeps that index inside the
        // text.
        if (!digits(text, h, hourDigits, hour) || text.size() < h + hourDigits + 3
            || text[h + hourDigits] != ':' || !digits(text, h + hourDigits + 1, 2, minute))
            return std::nullopt;
        pos = h + hourDigits + 3;
        if (pos < text.size() && text[pos] == ':') {
            if (!digits(text, pos + 1, 2, second))
                return std::nullopt;
            pos += 3;
            if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
                std::size_t end = pos + 1;
                int scale = 100;
                while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
                    // Digits weigh 100, 10 and 1, so ".5" is 500 ms. From the fourth digit on
                    // scale is 0, so ".1239" is cut to 123, not rounded.
                    millis += (text[end] - '0') * scale;
                    scale /= 10;
                    ++end;
                }
                if (end == pos + 1)
                    return std::nullopt;
                pos = end;
            }
        }
        // A time of the day: 00:00 to 23:59:59.
        if (hour > 23 || minute > 59 || second > 59)
            return std::nullopt;
    }
    int offset = defaultOffsetMinutes;
    // Whatever is left must be a zone. This also covers a zone directly after a plain date, and
    // turns away any other trailing character.
    if (pos < text.size()) {
        const char sign = text[pos];
        int oh = 0, om = 0;
        if (sign == 'Z' && pos + 1 == text.size()) {
            offset = 0;
        } else if ((sign == '+' || sign == '-') && digits(text, pos + 1, 2, oh)) {
            std::size_t end = pos + 3;
            if (end < text.size() && text[end] == ':')
                ++end;
            // The minutes must end the text, with or without the colon before them.
            if (!digits(text, end, 2, om) || end + 2 != text.size() || om > 59)
                return std::nullopt;
            // The sign applies to hours and minutes together: "-03:30" is -210.
            offset = (oh * 60 + om) * (sign == '-' ? -1 : 1);
            // The offsets the world's zones keep lie within 14 hours of UTC.
            if (offset > dateTimeTextMaxOffset || offset < -dateTimeTextMaxOffset)
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    const std::int64_t days = daysFromCivil(year, unsigned(month), unsigned(day));
    // Local time minus its offset is UTC: 09:30 at +02:00 becomes 07:30.
    const std::int64_t seconds = days * 86400 + hour * 3600 + minute * 60 + second - offset * 60;
    return seconds * 1000 + millis;
}

std::string formatUtc(std::int64_t epochMs)
{
    std::int64_t seconds = epochMs / 1000;
    int millis = int(epochMs % 1000);
    // Remainders of negative numbers are negative, so a second is borrowed here and a day below.
    // -1 ms becomes 1969-12-31T23:59:59.999Z.
    if (millis < 0) {
        millis += 1000;
        --seconds;
    }
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%sT%02d:%02d:%02d.%03dZ", civilFromDays(days).c_str(), int(rest / 3600),
        int(rest / 60 % 60), int(rest % 60), millis);
    return text;
}

std::string nowUtc()
{
    using namespace std::chrono;
    return formatUtc(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

} // namespace localserver::datetime
