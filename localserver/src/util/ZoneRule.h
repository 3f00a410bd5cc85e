#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace localserver {

// The rule a zone file gives for the times after its last listed change: a
// POSIX TZ text such as "CST6CDT,M3.2.0,M11.1.0" (standard time six hours
// west, daylight time from 02:00 on March's second Sunday to 02:00 on
// November's first Sunday) or "<+0530>-5:30" (no daylight time).
class ZoneRule
{
public:
    static std::optional<ZoneRule> parse(std::string_view text);

    // Seconds east of UTC at that moment.
    int offsetAt(std::int64_t epochSeconds) const;

private:
    // A change of the year: its day ('M' month.week.weekday, 'J' day 1-365
    // without 29 February, 'N' day 0-365) and the local time it happens at.
    struct Change
    {
        char form = 'M';
        int month = 0;
        int week = 0;
        int day = 0;
        int seconds = 2 * 3600;
    };

    std::int64_t changeAt(int year, const Change &change, int offsetBefore) const;

    int m_standard = 0; // seconds east of UTC
    int m_daylight = 0;
    bool m_hasDaylight = false;
    Change m_start;
    Change m_end;
};

} // namespace localserver
