/*
 * Lists the days a charge falls due by counting in whole days instead of handling calendar text.
 * Dates are parsed into year, month and day, turned into a day number, then stepped and compared
 * as plain integers, and become text again only when they join the result. No state is kept
 * between calls, and the list comes out in ascending order.
 */
#include "users/DueDates.h"

#include "util/DateTimeText.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace localserver {
namespace {

constexpr std::array<std::string_view, 7> weekDays
    = { "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday" };

struct Civil
{
    int year = 0;
    int month = 0;
    int day = 0;
};

std::optional<Civil> dueDatesCivil(const std::string &text)
{
    const auto date = datetime::parseDate(text);
    if (!date)
        return std::nullopt;
    return Civil { std::stoi(date->substr(0, 4)), std::stoi(date->substr(5, 2)),
        std::stoi(date->substr(8, 2)) };
}

std::int64_t days(const Civil &c)
{
    return datetime::daysFromCivil(c.year, unsigned(c.month), unsigned(c.day));
}

int monthLength(int year, int month)
{
    // The length is the distance between two firsts of the month, so leap years need no table:
    // February 2024 gives 29.
    const Civil first { year, month, 1 };
    const Civil next = month == 12 ? Civil { year + 1, 1, 1 } : Civil { year, month + 1, 1 };
    return int(days(next) - days(first));
}

} // namespace

std::vector<std::string> DueDates::between(const std::string &recurring, const std::string &weekDay,
    const std::string &from, const std::string &to, const std::string &upTo)
{
    std::vector<std::string> due;
    const auto start = dueDatesCivil(from);
    const auto limit = dueDatesCivil(upTo);
    if (!start || !limit)
        return due;
    std::int64_t last = days(*limit);
    // An end date that does not parse leaves `upTo` as the only limit.
    if (const auto end = dueDatesCivil(to))
        last = std::min(last, days(*end));
    const std::int64_t first = days(*start);
    if (recurring == "OneTime") {
        if (first <= last)
            due.push_back(datetime::civilFromDays(first));
    } else if (recurring == "Weekly" || recurring == "Biweekly") {
        const auto it = std::find(weekDays.begin(), weekDays.end(), weekDay);
        if (it == weekDays.end())
            return due;
        const int wanted = int(it - weekDays.begin());
        // Day 0 gives 3, Thursday's index in weekDays; adding 7 keeps the result in 0 to 6 for
        // days before 1970, where % yields a negative.
        const int startDay = int(((first + 3) % 7 + 7) % 7); // 1970-01-01 was a Thursday
        const int step = recurring == "Weekly" ? 7 : 14;
        // From a Wednesday (2) to a Monday (0) it is (0 - 2 + 7) % 7 = 5 days; a start on the
        // wanted day gives 0 and counts itself.
        for (std::int64_t d = first + (wanted - startDay + 7) % 7; d <= last; d += step)
            due.push_back(datetime::civilFromDays(d));
    } else if (recurring == "Monthly") {
        for (Civil month { start->year, start->month, 1 };;) {
            // The day is cut from the start's own day each time, not from the previous date, so a
            // start on January 31 gives February 28 and then March 31 again.
            const Civil date { month.year, month.month,
                std::min(start->day, monthLength(month.year, month.month)) };
            if (days(date) > last)
                break;
            due.push_back(datetime::civilFromDays(days(date)));
            month = month.month == 12 ? Civil { month.year + 1, 1, 1 }
                                      : Civil { month.year, month.month + 1, 1 };
        }
    }
    return due;
}

} // namespace localserver
