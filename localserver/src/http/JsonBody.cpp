/*
 * Turns request text into JSON and reads typed fields out of it, reporting bad input as a
 * bad-request HttpError. Text goes through one depth-limited parser, and the callers differ in
 * what they make of its failure: a throw, an empty optional or a discarded value. A parsed body is
 * known to be an object; its getters look a key up and hand the pointer, null when absent, to the
 * jsonfield checks, which also work on values that come from elsewhere.
 */
#include "http/JsonBody.h"

#include "http/HttpError.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>

namespace localserver {
namespace {
// Thrown out of the parser callback to stop at once. It does not derive from the JSON library's
// exception, so callers can tell excess depth from bad syntax.
struct TooDeep
{
};

constexpr const char *jsonBodyTooDeep = "The request is nested too deeply.";

std::string fieldError(const char *key, const char *what)
{
    return std::string("The field \"") + key + "\" " + what + ".";
}

nlohmann::json parseLimited(const std::string &text)
{
    // The parser itself is iterative; the depth limit keeps later recursive
    // walks (dump, copies) of hostile input cheap.
    return nlohmann::json::parse(text, [](int depth, nlohmann::json::parse_event_t, nlohmann::json &) {
        // Depth counts the containers already open, so the outermost one starts at 0. With a limit
        // of 2, [[[]]] would pass, while the 1 in [[[1]]] is at depth 3 and throws.
        if (depth > JsonBody::maximumDepth)
            throw TooDeep {};
        // Returning false would silently drop the value from the result.
        return true;
    });
}
} // namespace

JsonBody JsonBody::parse(const httplib::Request &req)
{
    return parse(req.body);
}

// Empty only for invalid JSON: the text "null" gives an optional that holds a JSON null.
std::optional<nlohmann::json> JsonBody::parseValue(const std::string &text)
{
    // Nesting past the limit has its own sentence, whatever the route says
    // of a value that is no JSON.
    try {
        return parseLimited(text);
    } catch (const TooDeep &) {
        throw HttpError::badRequest(jsonBodyTooDeep);
    } catch (const nlohmann::json::exception &) { }
    return std::nullopt;
}

// Invalid JSON comes back as a value for which is_discarded() is true, so the caller must test
// that before using it.
nlohmann::json JsonBody::parseOrDiscarded(const std::string &text)
{
    try {
        return parseLimited(text);
    } catch (const TooDeep &) {
        throw HttpError::badRequest(jsonBodyTooDeep);
    } catch (const nlohmann::json::exception &) { }
    return nlohmann::json(nlohmann::json::value_t::discarded);
}

JsonBody JsonBody::parse(const std::string &text)
{
    // Also true for an empty text, which thus gets this message and not the one about invalid
    // JSON. The unsigned char keeps bytes above 127 from reaching isspace as negative values,
    // which is undefined.
    if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }))
        throw HttpError::badRequest("The request body must be a JSON object.");
    nlohmann::json json;
    try {
        json = parseLimited(text);
    } catch (const TooDeep &) {
        throw HttpError::badRequest(jsonBodyTooDeep);
    } catch (const nlohmann::json::exception &) {
        throw HttpError::badRequest("The request body is not valid JSON.");
    }
    if (!json.is_object())
        throw HttpError::badRequest("The request body must be a JSON object.");
    return JsonBody(std::move(json));
}

// An explicit null counts as absent. The pointer refers into m_json, so it must not outlive this
// object.
const nlohmann::json *JsonBody::field(const char *key) const
{
    const auto it = m_json.find(key);
    if (it == m_json.end() || it->is_null())
        return nullptr;
    return &*it;
}

bool JsonBody::has(const char *key) const
{
    return field(key) != nullptr;
}

namespace jsonfield {

std::string requiredString(const nlohmann::json *value, const char *key)
{
    if (!value || value->is_null())
        throw HttpError::badRequest(fieldError(key, "is required"));
    if (!value->is_string())
        throw HttpError::badRequest(fieldError(key, "must be a string"));
    // Blank text is refused, but accepted text keeps its surrounding spaces.
    std::string text = value->get<std::string>();
    if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }))
        throw HttpError::badRequest(fieldError(key, "must not be empty"));
    return text;
}

std::optional<std::string> optionalString(const nlohmann::json *value, const char *key)
{
    if (!value || value->is_null())
        return std::nullopt;
    if (!value->is_string())
        throw HttpError::badRequest(fieldError(key, "must be a string"));
    // Unlike requiredString, this lets an empty or blank string through.
    return value->get<std::string>();
}

std::optional<std::int64_t> optionalInteger(const nlohmann::json *value, const char *key)
{
    if (!value || value->is_null())
        return std::nullopt;
    if (!value->is_number_integer())
        throw HttpError::badRequest(fieldError(key, "must be an integer"));
    // The parser stores non-negative integers as unsigned, so 9223372036854775808 passes the
    // integer check and would turn negative in the conversion below. Still larger numbers, past 64
    // bits, are parsed as floating point and already fail above, as does 1.0.
    if (value->is_number_unsigned() && value->get<std::uint64_t>() > std::uint64_t(INT64_MAX))
        throw HttpError::badRequest(fieldError(key, "is out of range"));
    return value->get<std::int64_t>();
}

std::optional<bool> optionalBool(const nlohmann::json *value, const char *key)
{
    if (!value || value->is_null())
        return std::nullopt;
    if (!value->is_boolean())
        throw HttpError::badRequest(fieldError(key, "must be true or false"));
    return value->get<bool>();
}

std::optional<nlohmann::json> optionalObject(const nlohmann::json *value, const char *key)
{
    if (!value || value->is_null())
        return std::nullopt;
    if (!value->is_object())
        throw HttpError::badRequest(fieldError(key, "must be an object"));
    // The caller gets a copy, independent of the body it came from.
    return *value;
}

} // namespace jsonfield

std::string JsonBody::requiredString(const char *key) const
{
    return jsonfield::requiredString(field(key), key);
}

std::optional<std::string> JsonBody::optionalString(const char *key) const
{
    return jsonfield::optionalString(field(key), key);
}

std::optional<std::int64_t> JsonBody::optionalInteger(const char *key) const
{
    return jsonfield::optionalInteger(field(key), key);
}

std::optional<bool> JsonBody::optionalBool(const char *key) const
{
    return jsonfield::optionalBool(field(key), key);
}

std::optional<nlohmann::json> JsonBody::optionalObject(const char *key) const
{
    return jsonfield::optionalObject(field(key), key);
}

} // namespace localserver
