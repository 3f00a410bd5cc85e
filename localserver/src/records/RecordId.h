#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string_view>

namespace localserver {

// How the service reads a record id, wherever one comes from: a path's
// segment, a query parameter, a member of a body. Ids are the service's and
// run from 1 to 2^53 - 1, the largest whole number every JSON reader holds
// exactly; anything else (0, a sign, a fraction, a number past that range, a
// text of no digits) names no record.
namespace recordid {

constexpr std::int64_t highest = (std::int64_t(1) << 53) - 1;

constexpr bool fits(std::int64_t id)
{
    return id >= 1 && id <= highest;
}

// The id written as digits ("57", "007"); 0 when the text names no record.
std::int64_t ofText(std::string_view text);
// The id a JSON value holds: a whole number, or its digits as a text; 0 when
// it names no record.
std::int64_t ofValue(const nlohmann::json &value);
// Whether the value says "no record" the way clients write it: 0, "0" (or
// all zeros) or "".
bool isNone(const nlohmann::json &value);
// The id the value holds; 0 for a value that says "no record" (isNone);
// `otherwise` for anything else (null included).
std::int64_t ofValueOr(const nlohmann::json &value, std::int64_t otherwise);
// 400 naming the member when the body's `member` names another record than
// `pathId`, the one the path names (null, "no record" or the same id: no
// change of it). A road that takes the record from its path stores that
// one, and says so rather than drop the body's.
void requireSameAsPath(const nlohmann::json &body, const char *member, std::int64_t pathId);

} // namespace recordid
} // namespace localserver
