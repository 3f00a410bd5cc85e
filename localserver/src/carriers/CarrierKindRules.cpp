/*
 * Checks the members of a carrier record before it is written, and lends its name and date checks
 * to the rules of contacts and insurance. The checks look at the body alone, so a partial update
 * is not refused for what it leaves out. The first failure throws, so the order name, rating,
 * days, dates decides which message a client sees.
 */
#include "carriers/CarrierKindRules.h"

#include "http/HttpError.h"
#include "util/DateTimeText.h"

#include <array>
#include <string_view>

namespace localserver {
namespace {

constexpr std::array<std::string_view, 4> carrierSafetyRatings { "None", "Satisfactory", "Conditional",
    "Unsatisfactory" };

// Anything that is not text counts as blank, so a name of null or 5 is refused like "  ".
bool carrierRulesBlank(const nlohmann::json &value)
{
    if (!value.is_string())
        return true;
    for (char c : value.get<std::string>())
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            return false;
    return true;
}

} // namespace

void CarrierKindRules::check(KindWrite &write)
{
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    checkCarrier(write.body, write.creating());
}

void CarrierKindRules::checkCarrier(const nlohmann::json &body, bool creating)
{
    checkName(body, creating);
    // Null passes as no rating; text must match a key exactly, so "satisfactory" is refused.
    if (const auto it = body.find("safetyRating"); it != body.end() && !it->is_null()) {
        bool known = false;
        if (it->is_string())
            for (std::string_view key : carrierSafetyRatings)
                known = known || it->get<std::string>() == key;
        if (!known)
            throw HttpError::badRequest(
                "\"safetyRating\" must be None, Satisfactory, Conditional or Unsatisfactory.");
    }
    if (const auto it = body.find("daysToPay"); it != body.end() && !it->is_null()) {
        // 0 and 30 pass; -1, 30.5 and "30" are refused.
        if (!it->is_number_integer() || it->get<std::int64_t>() < 0)
            throw HttpError::badRequest("\"daysToPay\" must be a whole number of 0 or more.");
    }
    checkDates(body, { "contractDate", "creditCheckDate", "safetyRatingDate" });
}

// One condition covers both cases: a missing name fails on a create alone, while a name that is
// given must not be blank on an update either.
void CarrierKindRules::checkName(const nlohmann::json &body, bool creating)
{
    const auto it = body.find("name");
    if (it == body.end() ? creating : carrierRulesBlank(*it))
        throw HttpError::badRequest("\"name\" is required.");
}

// Throws at the first bad member in the order the caller lists them, and names it in the message.
void CarrierKindRules::checkDates(const nlohmann::json &body, std::initializer_list<const char *> members)
{
    for (const char *member : members) {
        const auto it = body.find(member);
        if (it == body.end() || it->is_null())
            continue;
        if (!it->is_string() || !datetime::parseDate(it->get<std::string>()))
            throw HttpError::badRequest(
                std::string("\"") + member + "\" must be a date (YYYY-MM-DD) or null.");
    }
}

} // namespace localserver
