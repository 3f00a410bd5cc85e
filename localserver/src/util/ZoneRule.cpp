/*
 * Parses a POSIX TZ text into a standard offset and, if there is daylight time, two yearly
 * changes, then answers the offset at any moment from them. parse() walks the text once with a
 * Reader and gives nothing if any part is malformed or left over. offsetAt() finds the local year,
 * has changeAt() turn both changes into UTC seconds for it, and tests which side of them the
 * moment lies on.
 */
#include "util/ZoneRule.h"

#include "util/DateTimeText.h"

#include <cctype>
#include <string>

namespace localserver {
namespace {

// A cursor over the text, which must outlive it. Each read moves past what it accepts; a failed
// one may leave the cursor partway, so the caller gives up instead of trying another form.
class Reader
{
public:
    explicit Reader(std::string_view text)
        : m_text(text)
    { }

    bool atEnd() const { return m_at >= m_text.size(); }
    // The '\0' at the end is neither a letter nor a digit, which is what stops the loops below.
    char peek() const { return atEnd() ? '\0' : m_text[m_at]; }
    bool take(char c)
    {
        if (peek() != c)
            return false;
        ++m_at;
        return true;
    }

    // A zone abbreviation: three or more letters, or anything in <...>.
    bool name()
    {
        if (take('<')) {
            while (!atEnd() && peek() != '>')
                ++m_at;
            return take('>');
        }
        std::size_t letters = 0;
        while (std::isalpha(static_cast<unsigned char>(peek()))) {
            ++m_at;
            ++letters;
        }
        return letters >= 3;
    }

    std::optional<int> number(int most)
    {
        if (!std::isdigit(static_cast<unsigned char>(peek())))
            return std::nullopt;
        int value = 0;
        while (std::isdigit(static_cast<unsigned char>(peek()))) {
            value = value * 10 + (m_text[m_at++] - '0');
            // Checking after every digit keeps the value from overflowing, however many digits
            // follow.
            if (value > most)
                return std::nullopt;
        }
        return value;
    }

    // [+-]hh[:mm[:ss]] in seconds.
    std::optional<int> time()
    {
        int sign = 1;
        if (take('-'))
            sign = -1;
        else
            take('+');
        const auto hours = number(167);
        if (!hours)
            return std::nullopt;
        int seconds = *hours * 3600;
        for (int unit : { 60, 1 }) {
            if (!take(':'))
                break;
            const auto part = number(59);
            if (!part)
                return std::nullopt;
            seconds += *part * unit;
        }
        // The sign covers the whole time, not just the hours: "-5:30" is -(18000 + 1800) = -19800.
        return sign * seconds;
    }

private:
    std::string_view m_text;
    std::size_t m_at = 0;
};

bool isLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysIn(int year, int month)
{
    static const int days[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    return month == 2 && isLeap(year) ? 29 : days[month - 1];
}

} // namespace

std::optional<ZoneRule> ZoneRule::parse(std::string_view text)
{
    Reader in(text);
    ZoneRule rule;
    if (!in.name())
        return std::nullopt;
    const auto standardWest = in.time();
    if (!standardWest)
        return std::nullopt;
    // The text counts offsets as positive to the west while this class counts east, so "CST6"
    // reads as 21600 and is stored as -21600.
    rule.m_standard = -*standardWest;
    rule.m_daylight = rule.m_standard;
    if (in.atEnd())
        return rule;
    if (!in.name())
        return std::nullopt;
    rule.m_hasDaylight = true;
    // Daylight time is one hour ahead of standard unless the text gives its own offset.
    rule.m_daylight = rule.m_standard + 3600;
    if (in.peek() != ',' && !in.atEnd()) {
        const auto daylightWest = in.time();
        if (!daylightWest)
            return std::nullopt;
        rule.m_daylight = -*daylightWest;
    }
    // Without rules the United States' are meant.
    rule.m_start = { 'M', 3, 2, 0, 2 * 3600 };
    rule.m_end = { 'M', 11, 1, 0, 2 * 3600 };
    for (Change *change : { &rule.m_start, &rule.m_end }) {
        // Leaving out the rules is allowed only for both together; once a start is given, the end
        // must follow.
        if (in.atEnd() && change == &rule.m_start)
            break;
        if (!in.take(','))
            return std::nullopt;
        // A fresh Change starts at 02:00, which stands when no "/time" follows the day.
        Change read;
        if (in.take('M')) {
            const auto month = in.number(12);
            std::optional<int> week;
            std::optional<int> day;
            if (in.take('.'))
                week = in.number(5);
            if (in.take('.'))
                day = in.number(6);
            if (!month || *month < 1 || !week || *week < 1 || !day)
                return std::nullopt;
            read.form = 'M';
            read.month = *month;
            read.week = *week;
            read.day = *day;
        } else if (in.take('J')) {
            const auto day = in.number(365);
            if (!day || *day < 1)
                return std::nullopt;
            read = { 'J', 0, 0, *day, read.seconds };
        } else {
            const auto day = in.number(365);
            if (!day)
                return std::nullopt;
            read = { 'N', 0, 0, *day, read.seconds };
        }
        if (in.take('/')) {
            const auto at = in.time();
            if (!at)
                return std::nullopt;
            read.seconds = *at;
        }
        *change = read;
    }
    if (!in.atEnd())
        return std::nullopt;
    return rule;
}

// Gives the UTC second of a change in one year. The time is read on the clock in force until then,
// hence offsetBefore: 02:00 at -21600 is 7200 + 21600 = 28800, or 08:00 UTC.
std::int64_t ZoneRule::changeAt(int year, const Change &change, int offsetBefore) const
{
    std::int64_t day = 0;
    if (change.form == 'M') {
        const std::int64_t first = datetime::daysFromCivil(year, unsigned(change.month), 1);
        // 1970-01-01 was a Thursday (4).
        const int firstWeekday = int(((first % 7) + 7 + 4) % 7);
        // Takes the first such weekday of the month, then adds whole weeks. March 2026 begins on a
        // Sunday, so M3.2.0 gives 1 + 0 + 7 = 8.
        int date = 1 + (change.day - firstWeekday + 7) % 7 + (change.week - 1) * 7;
        // Week 5 means the last one: M10.5.0 in 2026 comes to 4 + 28 = 32 and falls back to 25
        // October.
        while (date > daysIn(year, change.month))
            date -= 7;
        day = first + date - 1;
    } else if (change.form == 'J') {
        day = datetime::daysFromCivil(year, 1, 1) + change.day - 1;
        // Day 60 is 1 March in every year, so from there on a leap year needs one more day to pass
        // 29 February.
        if (isLeap(year) && change.day >= 60)
            ++day;
    } else {
        day = datetime::daysFromCivil(year, 1, 1) + change.day;
    }
    return day * 86400 + change.seconds - offsetBefore;
}

int ZoneRule::offsetAt(std::int64_t epochSeconds) const
{
    if (!m_hasDaylight)
        return m_standard;
    // The year is taken in standard time, rounding down for moments before 1970, since near New
    // Year the local and UTC years differ.
    std::int64_t days = (epochSeconds + m_standard) / 86400;
    if ((epochSeconds + m_standard) % 86400 < 0)
        --days;
    const int year = std::stoi(datetime::civilFromDays(days).substr(0, 4));
    const std::int64_t start = changeAt(year, m_start, m_standard);
    const std::int64_t end = changeAt(year, m_end, m_daylight);
    // Where daylight time runs over New Year the start comes after the end in the calendar year,
    // so it holds outside the span from end to start.
    const bool daylight = start < end ? (epochSeconds >= start && epochSeconds < end)
                                      : !(epochSeconds >= end && epochSeconds < start);
    return daylight ? m_daylight : m_standard;
}

} // namespace localserver
