/*
 * Turns moments into local offsets and dates, and local texts into moments, using the system's
 * compiled zone files. Each zone is parsed on first use and kept in a map shared by all threads;
 * every lookup goes through offsetMinutes(). That searches the listed changes and falls back on
 * the file's ZoneRule past the last one. Parsing a wall-clock time runs the lookup backwards by
 * trying the offsets around it.
 */
#include "util/TimeZone.h"

#include "util/DateTimeText.h"
#include "util/ZoneRule.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <vector>

namespace localserver {
namespace {

// A zone's changes as two parallel lists: offsets[i] holds from transitions[i] until the next one.
// A default Zone has no changes and offset 0, which is how an unreadable zone comes to count as
// UTC.
struct Zone
{
    std::vector<std::int64_t> transitions; // ascending
    std::vector<int> offsets;              // seconds, one per transition
    int initialOffset = 0;
    std::optional<ZoneRule> after; // the file's rule for the times past its last change
};

// Reads a signed number of 4 or 8 bytes, high byte first. The 4-byte case goes through int32_t to
// keep the sign: FF FF AB A0 is -21600, not 4294945696. The caller checks that the bytes exist.
std::int64_t bigEndian(const std::string &data, std::size_t pos, int bytes)
{
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | static_cast<unsigned char>(data[pos + std::size_t(i)]);
    if (bytes == 4)
        return std::int32_t(std::uint32_t(value));
    return std::int64_t(value);
}

bool validName(const std::string &zone)
{
    // Names like "America/Chicago": no way out of the zone folder.
    if (zone.empty() || zone.size() > 64 || zone.front() == '/' || zone.find("..") != std::string::npos)
        return false;
    return std::all_of(zone.begin(), zone.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '_' || c == '-' || c == '+';
    });
}

// TZif, version 2 or later: the 64-bit block that follows the 32-bit one.
Zone timeZoneLoad(const std::string &zone)
{
    Zone z;
    if (!validName(zone))
        return z;
    std::ifstream file("/usr/share/zoneinfo/" + zone, std::ios::binary);
    const std::string data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Checks for a 44-byte header at the position and reads its six counts, which start at byte
    // 20.
    auto header = [&](std::size_t at, std::int64_t counts[6]) {
        if (data.size() < at + 44 || data.compare(at, 4, "TZif") != 0)
            return false;
        for (int i = 0; i < 6; ++i)
            counts[i] = bigEndian(data, at + 20 + std::size_t(i) * 4, 4);
        return true;
    };
    std::int64_t c[6]; // isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt
    if (!header(0, c) || data[4] < '2')
        return z;
    // The 32-bit block takes 5 bytes per change (a 4-byte time and a 1-byte type index), 6 per
    // type and 8 per leap second. The next header() call overwrites c with the counts of the
    // 64-bit block.
    const std::size_t skip = 44 + std::size_t(c[3] * 5 + c[4] * 6 + c[5] + c[2] * 8 + c[1] + c[0]);
    if (!header(skip, c))
        return z;
    const std::size_t times = skip + 44;
    const std::size_t indices = times + std::size_t(c[3]) * 8;
    const std::size_t types = indices + std::size_t(c[3]);
    if (data.size() < types + std::size_t(c[4]) * 6 || c[4] <= 0)
        return z;
    // A type record is 6 bytes and begins with its UTC offset in seconds; the other two bytes are
    // not needed.
    auto typeOffset = [&](std::size_t type) { return int(bigEndian(data, types + type * 6, 4)); };
    z.initialOffset = typeOffset(0);
    for (std::int64_t i = 0; i < c[3]; ++i) {
        const std::size_t type = static_cast<unsigned char>(data[indices + std::size_t(i)]);
        if (type >= std::size_t(c[4]))
            return {};
        z.transitions.push_back(bigEndian(data, times + std::size_t(i) * 8, 8));
        z.offsets.push_back(typeOffset(type));
    }
    // The footer, "\n<TZ rule>\n", after the abbreviations, leap seconds and
    // indicators of the 64-bit block.
    const std::size_t footer = types + std::size_t(c[4]) * 6 + std::size_t(c[5]) + std::size_t(c[2]) * 12
        + std::size_t(c[1]) + std::size_t(c[0]);
    if (footer < data.size() && data[footer] == '\n') {
        const std::size_t close = data.find('\n', footer + 1);
        if (close != std::string::npos)
            z.after = ZoneRule::parse(std::string_view(data).substr(footer + 1, close - footer - 1));
    }
    return z;
}

// The reference stays valid after the lock is released, because map nodes do not move on insertion
// and no entry is erased or changed. The lock is held while a file loads, so a zone is read once,
// and a failed load is kept as well.
const Zone &cached(const std::string &zone)
{
    static std::mutex mutex;
    static std::map<std::string, Zone> zones;
    std::lock_guard lock(mutex);
    auto it = zones.find(zone);
    if (it == zones.end())
        it = zones.emplace(zone, timeZoneLoad(zone)).first;
    return it->second;
}

} // namespace

int TimeZone::offsetMinutes(const std::string &zone, std::int64_t epochSeconds)
{
    const Zone &z = cached(zone);
    // Finds the first change after the moment, so the one before it is in effect. With changes at
    // 100 and 200, moment 100 points to the second and uses offsets[0]: a change counts from its
    // own second.
    const auto it = std::upper_bound(z.transitions.begin(), z.transitions.end(), epochSeconds);
    if (it == z.transitions.begin())
        return (z.after && z.transitions.empty() ? z.after->offsetAt(epochSeconds) : z.initialOffset) / 60;
    if (it == z.transitions.end() && z.after)
        return z.after->offsetAt(epochSeconds) / 60;
    return z.offsets[std::size_t(it - z.transitions.begin() - 1)] / 60;
}

std::string TimeZone::localDate(const std::string &zone, std::int64_t epochSeconds)
{
    std::int64_t local = epochSeconds + std::int64_t(offsetMinutes(zone, epochSeconds)) * 60;
    std::int64_t days = local / 86400;
    // Division rounds toward zero, so moments before 1970 need a step down: local second -1 gives
    // day 0 at first, then -1, which is 1969-12-31.
    if (local % 86400 < 0)
        --days;
    return datetime::civilFromDays(days);
}

std::optional<std::int64_t> TimeZone::parseDateTime(std::string_view text, const std::string &zone)
{
    // Reads the text as if its clock showed UTC. A second reading with another offset gives the
    // same value only when the text settles the instant itself.
    const auto wall = datetime::parseDateTime(text, 0);
    if (!wall || datetime::parseDateTime(text, 1) == wall)
        return wall; // no date-time, or one that names its zone
    // The offsets a day before and after bracket any change near the time.
    constexpr std::int64_t day = 86400;
    const std::int64_t seconds = *wall / 1000 - (*wall % 1000 < 0);
    const auto instant = [&](int offset) { return seconds - std::int64_t(offset) * 60; };
    const int before = offsetMinutes(zone, seconds - day);
    std::int64_t at = instant(before);
    // At noon on 2026-03-08 in America/Chicago the earlier offset, -360, gives 18:00 UTC, where
    // -300 already holds; -300 gives 17:00 UTC and agrees with itself, so it wins. For the skipped
    // 02:30 neither offset agrees with itself, and the earlier one stays, giving 08:30 UTC.
    if (offsetMinutes(zone, at) != before) {
        const int after = offsetMinutes(zone, seconds + day);
        if (offsetMinutes(zone, instant(after)) == after)
            at = instant(after);
    }
    // Only the shift is added, so the milliseconds of the text are kept.
    return *wall + (at - seconds) * 1000;
}

std::string TimeZone::dayOf(std::string_view text, const std::string &zone)
{
    // A plain date has ten characters and must not be moved through a zone.
    if (text.size() <= 10)
        return std::string(text);
    const auto ms = parseDateTime(text, zone);
    if (!ms)
        return std::string(text);
    return localDate(zone, *ms / 1000 - (*ms % 1000 < 0));
}

} // namespace localserver
