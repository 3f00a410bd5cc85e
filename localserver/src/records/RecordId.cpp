/*
 * Turns text and JSON values into record ids, with 0 as the one answer for whatever is not a
 * usable id. The JSON reader hands strings to the text reader, so "57" and 57 give the same id. On
 * top of these, the other functions tell a deliberate "no record" from an unreadable value, and
 * refuse a body that names a different record than its path.
 */
#include "records/RecordId.h"

#include "http/HttpError.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace localserver::recordid {

std::int64_t ofText(std::string_view text)
{
    // Digits only: no sign, no space, no exponent. Past 16 significant
    // digits the number is past `highest` anyway; from_chars tells an
    // overflow of 64 bits apart.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return 0;
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size() || !fits(id))
        return 0;
    return id;
}

std::int64_t ofValue(const nlohmann::json &value)
{
    // Unsigned goes first: is_number_integer() is also true for unsigned values, and a huge one
    // would wrap when read as signed.
    if (value.is_number_unsigned()) {
        const std::uint64_t id = value.get<std::uint64_t>();
        return id <= std::uint64_t(highest) ? std::int64_t(id) : 0;
    }
    if (value.is_number_integer()) {
        const std::int64_t id = value.get<std::int64_t>();
        return fits(id) ? id : 0;
    }
    if (value.is_number_float()) {
        // 57.0 is 57; compared before any conversion, so 1e300 converts nothing.
        const double number = value.get<double>();
        if (!std::isfinite(number) || number < 1 || number > double(highest) || std::floor(number) != number)
            return 0;
        return std::int64_t(number);
    }
    if (value.is_string())
        return ofText(value.get_ref<const std::string &>());
    return 0;
}

bool isNone(const nlohmann::json &value)
{
    if (value.is_number())
        return value == 0;
    if (!value.is_string())
        return false;
    const std::string &text = value.get_ref<const std::string &>();
    // True for "0" and "000", and for a text without characters.
    return text.find_first_not_of('0') == std::string::npos;
}

// Keeps "none" apart from "unreadable": 0 and "0" give 0, 12 gives 12, while null or "abc" gives
// otherwise.
std::int64_t ofValueOr(const nlohmann::json &value, std::int64_t otherwise)
{
    if (isNone(value))
        return 0;
    const std::int64_t id = ofValue(value);
    return id ? id : otherwise;
}

void requireSameAsPath(const nlohmann::json &body, const char *member, std::int64_t pathId)
{
    const auto it = body.is_object() ? body.find(member) : body.end();
    // A member that is absent, null or zero makes no claim, and "57" agrees with path id 57.
    if (it == body.end() || it->is_null() || isNone(*it) || ofValue(*it) == pathId)
        return;
    throw HttpError::badRequest("The member \"" + std::string(member) + "\" names " + it->dump().substr(0, 40)
        + ", not the record of this path (" + std::to_string(pathId) + "): it is not changed here.");
}

} // namespace localserver::recordid
