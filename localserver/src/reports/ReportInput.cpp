/*
 * Turns the text items of a report request into checked values. The readers of single values fetch
 * them through text(), for which an absent item and an empty one are the same. What does not parse
 * is refused with a 400 before any report work starts from it.
 */
#include "reports/ReportInput.h"

#include "http/HttpError.h"
#include "util/DateTimeText.h"
#include "util/TimeZone.h"

#include <cctype>

namespace localserver {

std::string ReportInput::text(const std::string &name) const
{
    const auto found = items.find(name);
    return found == items.end() ? std::string() : found->second;
}

std::vector<std::string> ReportInput::all(const std::string &name) const
{
    std::vector<std::string> out;
    const auto [from, to] = items.equal_range(name);
    for (auto it = from; it != to; ++it)
        out.push_back(it->second);
    return out;
}

bool ReportInput::flag(const std::string &name, bool fallback) const
{
    // Presence is tested first: a missing item gives `fallback`, while a present but empty one
    // falls through to the 400.
    if (items.find(name) == items.end())
        return fallback;
    const std::string value = text(name);
    if (value == "true")
        return true;
    if (value == "false")
        return false;
    throw HttpError::badRequest("\"" + name + "\" is true or false.");
}

std::int64_t ReportInput::id(const std::string &name) const
{
    const std::string value = text(name);
    if (value.empty())
        return 0;
    std::int64_t n = 0;
    for (const char c : value) {
        // Tested before multiplying, so `n` cannot overflow; the largest id that passes is
        // 1000000000009.
        if (!std::isdigit(static_cast<unsigned char>(c)) || n > 100000000000LL)
            throw HttpError::badRequest("\"" + name + "\" is not a record id.");
        n = n * 10 + (c - '0');
    }
    return n;
}

std::optional<std::string> ReportInput::date(const std::string &name) const
{
    const std::string value = text(name);
    if (value.empty())
        return std::nullopt;
    if (const auto plain = datetime::parseDate(value))
        return plain;
    // The whole text must parse as a date-time, then its first ten characters count:
    // "2024-03-05T23:30:00Z" gives "2024-03-05", as written, without a shift of zone.
    if (value.size() > 10 && datetime::parseDateTime(value, 0))
        if (const auto head = datetime::parseDate(value.substr(0, 10)))
            return head;
    throw HttpError::badRequest("\"" + name + "\" is not a date (yyyy-MM-dd).");
}

std::optional<std::int64_t> ReportInput::moment(const std::string &name, const std::string &zone) const
{
    const std::string value = text(name);
    if (value.empty())
        return std::nullopt;
    if (const auto ms = TimeZone::parseDateTime(value, zone))
        return ms;
    throw HttpError::badRequest("\"" + name + "\" is not a date and time.");
}

std::vector<std::int64_t> ReportInput::ids() const
{
    std::vector<std::int64_t> out;
    const auto read = [&out](const std::string &value) {
        std::int64_t n = 0;
        for (const char c : value) {
            if (!std::isdigit(static_cast<unsigned char>(c)) || n > 100000000000LL)
                throw HttpError::badRequest("\"ids\" are record ids.");
            n = n * 10 + (c - '0');
        }
        // Empty values and "0" are dropped without an error; repeated ids stay.
        if (n > 0)
            out.push_back(n);
    };
    for (const std::string &value : all("ids"))
        read(value);
    // The body's ids follow the query's.
    for (const std::string &value : bodyIds)
        read(value);
    return out;
}

} // namespace localserver
