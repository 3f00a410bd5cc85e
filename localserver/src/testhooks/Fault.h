#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace localserver {

// One armed fault: for the next `remaining` requests whose path matches
// `pattern` (and whose method matches `method`, when set, and whose query
// items hold every name and value of `query`) the server waits
// `delayMs`, then drops the connection, or answers `status` (with
// "Retry-After" / "Location" when given), or, with neither, serves the
// request normally after the delay. The answer's body is `body` as JSON, or
// `bodyText` as it stands (with `contentType`, "application/json" unless
// given); `cutShort` announces the whole body but closes the connection
// half-way through it; `headers` are added to the answer.
struct Fault
{
    std::int64_t id = 0;
    std::string pattern;
    std::string method;
    std::vector<std::pair<std::string, std::string>> query; // items the request must have
    int status = 0;
    std::string retryAfter;
    std::string location;
    int delayMs = 0;
    bool drop = false;
    int remaining = 1;
    nlohmann::json body; // reply body; {"message": ...} when null
    std::string bodyText;
    std::string contentType;
    bool hasBodyText = false;
    bool cutShort = false;
    std::vector<std::pair<std::string, std::string>> headers; // more reply headers

    nlohmann::json toJson() const;
};

} // namespace localserver
