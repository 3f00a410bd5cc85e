#pragma once

#include "http/HttpError.h"
#include "records/RecordId.h"
#include "records/RecordRoutes.h"
#include "shapes/BodyReading.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace localserver::payeepay {

// The request's JSON object; an empty body reads as {}.
inline BodyReading bodyOf(const httplib::Request &req)
{
    const BodyReading body = BodyReading::of(req);
    if (!body.is_object())
        throw HttpError::badRequest("The body must be a JSON object.");
    return body;
}

// The body as its shape read it when it is a JSON object, else {} (for
// choosing a route only).
inline BodyReading peekBody(const httplib::Request &req)
{
    const BodyReading body = BodyReading::of(req);
    return body.is_object() ? body : BodyReading::free(nlohmann::json::object());
}

// Record ids of a list of numbers, texts or {"id"} objects; a missing list is
// empty, anything else that is no id 400.
inline std::vector<std::int64_t> idsOf(const nlohmann::json &list, const char *what)
{
    std::vector<std::int64_t> out;
    if (list.is_null())
        return out;
    if (!list.is_array())
        throw HttpError::badRequest(std::string("\"") + what + "\" must be a list.");
    for (const auto &entry : list) {
        const nlohmann::json &id = entry.is_object() ? entry.value("id", nlohmann::json()) : entry;
        const std::int64_t value = recordid::ofValue(id);
        if (value <= 0)
            throw HttpError::badRequest(std::string("\"") + what + "\" holds " + entry.dump() + ".");
        out.push_back(value);
    }
    return out;
}

} // namespace localserver::payeepay
