#include "trailers/FleetValueChecks.h"

#include "http/HttpError.h"
#include "util/DateTimeText.h"

#include <string>

namespace localserver::fleetvalues {
namespace {

std::size_t fleetValueLength(const std::string &text)
{
    std::size_t n = 0;
    for (unsigned char c : text)
        n += (c & 0xC0) != 0x80;
    return n;
}

} // namespace

void checkText(const nlohmann::json &body, const char *member, std::size_t longest, bool required)
{
    const auto it = body.find(member);
    if (it == body.end() || it->is_null()) {
        if (required)
            throw HttpError::badRequest(std::string("\"") + member + "\" is required.");
        return;
    }
    if (!it->is_string())
        throw HttpError::badRequest(std::string("\"") + member + "\" must be text.");
    const std::string text = it->get<std::string>();
    if (required && text.empty())
        throw HttpError::badRequest(std::string("\"") + member + "\" is required.");
    if (fleetValueLength(text) > longest)
        throw HttpError::badRequest(
            std::string("\"") + member + "\" may hold at most " + std::to_string(longest) + " characters.");
}

void checkNumber(const nlohmann::json &body, const char *member, std::int64_t low, std::int64_t high)
{
    const auto it = body.find(member);
    if (it == body.end() || it->is_null())
        return;
    if (!it->is_number_integer() || it->get<std::int64_t>() < low || it->get<std::int64_t>() > high)
        throw HttpError::badRequest(std::string("\"") + member + "\" must be a whole number from "
            + std::to_string(low) + (high == INT64_MAX ? " up." : " to " + std::to_string(high) + "."));
}

void checkDate(const nlohmann::json &body, const char *member, bool withTime, bool required)
{
    const auto it = body.find(member);
    if (it == body.end() || it->is_null()) {
        if (required)
            throw HttpError::badRequest(std::string("\"") + member + "\" is required.");
        return;
    }
    const bool ok = it->is_string()
        && (withTime ? datetime::parseDateTime(it->get<std::string>(), 0).has_value()
                     : datetime::parseDate(it->get<std::string>()).has_value());
    if (!ok)
        throw HttpError::badRequest(
            std::string("\"") + member + "\" must be a " + (withTime ? "date and time." : "date."));
}

} // namespace localserver::fleetvalues
