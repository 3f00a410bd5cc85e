#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace httplib {
struct Request;
}

namespace localserver {

// The typed reads of one member of a body (`value`: the member, null when
// absent or JSON null), throwing HttpError 400 naming the member where it is
// not of the type; JsonBody's and the body readings' alike.
namespace jsonfield {
std::string requiredString(const nlohmann::json *value, const char *key); // present, a string, not blank
std::optional<std::string> optionalString(const nlohmann::json *value, const char *key);
std::optional<std::int64_t> optionalInteger(const nlohmann::json *value, const char *key);
std::optional<bool> optionalBool(const nlohmann::json *value, const char *key);
std::optional<nlohmann::json> optionalObject(const nlohmann::json *value, const char *key);
} // namespace jsonfield

// The JSON object of a request body with typed field access. Anything that
// does not fit (not JSON, not an object, too deeply nested, a missing field,
// a field of the wrong type) throws HttpError 400 with a message that names
// the field.
class JsonBody
{
public:
    static JsonBody parse(const httplib::Request &req);
    static JsonBody parse(const std::string &text);
    // Any JSON value within the depth limit; nullopt for what is no JSON.
    // One nested too deeply throws HttpError 400 ("The request is nested
    // too deeply.").
    static std::optional<nlohmann::json> parseValue(const std::string &text);
    // Any JSON value of a request (a body or a JSON query item): one nested
    // too deeply throws HttpError 400, one that is no JSON comes back
    // discarded, for the route to answer in its own words. Every route
    // that reads outside JSON reads it through here or parse().
    static nlohmann::json parseOrDiscarded(const std::string &text);

    std::string requiredString(const char *key) const;                // present, a string, not blank
    std::optional<std::string> optionalString(const char *key) const; // absent or null: nullopt
    std::optional<std::int64_t> optionalInteger(const char *key) const;
    std::optional<bool> optionalBool(const char *key) const;
    std::optional<nlohmann::json> optionalObject(const char *key) const;
    bool has(const char *key) const;

    const nlohmann::json &json() const { return m_json; }

    static constexpr int maximumDepth = 64;

private:
    explicit JsonBody(nlohmann::json json)
        : m_json(std::move(json))
    { }
    const nlohmann::json *field(const char *key) const; // null when absent or JSON null

    nlohmann::json m_json;
};

} // namespace localserver
