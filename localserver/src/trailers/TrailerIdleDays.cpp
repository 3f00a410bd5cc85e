#include "trailers/TrailerIdleDays.h"

#include "util/DateTimeText.h"
#include "util/TimeZone.h"

#include <algorithm>

namespace localserver::trailers {
namespace {

// The company's calendar day of a date or a date-time, as days since 1970.
std::optional<std::int64_t> trailerIdleDay(const std::string &text, const std::string &zone)
{
    std::optional<std::string> date = datetime::parseDate(text);
    if (!date) {
        const auto ms = TimeZone::parseDateTime(text, zone);
        if (!ms)
            return std::nullopt;
        date = TimeZone::localDate(zone, *ms / 1000 - (*ms % 1000 < 0));
    }
    return datetime::daysFromCivil(std::stoi(date->substr(0, 4)), unsigned(std::stoi(date->substr(5, 2))),
        unsigned(std::stoi(date->substr(8, 2))));
}

} // namespace

std::optional<std::int64_t> idleDays(const std::string &dropDate, const std::string &until, const std::string &zone)
{
    const auto from = trailerIdleDay(dropDate, zone);
    const auto to = trailerIdleDay(until, zone);
    if (!from || !to)
        return std::nullopt;
    return std::max<std::int64_t>(0, *to - *from);
}

} // namespace localserver::trailers
