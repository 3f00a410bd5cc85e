#pragma once

#include <string>
#include <vector>

namespace localserver {

// The dates on which a recurring charge falls due, from its start to the end
// date (or `upTo`, whichever comes first), all "YYYY-MM-DD": "Weekly" and
// "Biweekly" on the charge day ("Monday" ... "Sunday") from the first such day
// on or after the start, "Monthly" on the start's day of the month (the
// month's last day in shorter months), "OneTime" on the start. Nothing for
// another frequency or an unreadable date.
class DueDates
{
public:
    static std::vector<std::string> between(const std::string &recurring, const std::string &weekDay,
        const std::string &from, const std::string &to, const std::string &upTo);
};

} // namespace localserver
