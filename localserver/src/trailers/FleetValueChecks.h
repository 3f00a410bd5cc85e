#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>

namespace localserver::fleetvalues {

// The value checks the small fleet records share; each throws HttpError 400
// with the member's name.
// Text of at most `longest` characters (not bytes: a name may hold accented
// letters); required: given and not empty.
void checkText(const nlohmann::json &body, const char *member, std::size_t longest, bool required);
// A whole number from `low` to `high` (INT64_MAX: no top), or null.
void checkNumber(const nlohmann::json &body, const char *member, std::int64_t low, std::int64_t high);
// A date (YYYY-MM-DD) or, `withTime`, a date and time.
void checkDate(const nlohmann::json &body, const char *member, bool withTime, bool required);

} // namespace localserver::fleetvalues
