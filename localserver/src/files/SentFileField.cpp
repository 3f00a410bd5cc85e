/*
 * Looks up one named field in a request that creates or updates a file record, keeping a field
 * sent as null (a JSON null) apart from one not sent (nullopt).
 */
#include "files/SentFileField.h"

#include "shapes/BodyReading.h"

#include <httplib.h>

namespace localserver {

std::optional<nlohmann::json> sentFileField(
    const RecordTarget &target, const httplib::Request &req, const std::string &name)
{
    if (req.method == "POST" && target.rest.empty() && req.is_multipart_form_data()) {
        const auto it = req.files.find(name);
        if (it == req.files.end())
            return std::nullopt;
        const std::string &text = it->second.content;
        return text.empty() || text == "null" ? nlohmann::json() : nlohmann::json(text);
    }
    // A PUT or PATCH sent as a multipart form has no JSON body to read, so it ends at nullopt.
    if ((req.method == "PUT" || req.method == "PATCH") && target.rest.size() == 1
        && !req.is_multipart_form_data()) {
        const BodyReading body = BodyReading::of(req);
        if (body.is_object() && body.contains(name))
            return body[name].json();
    }
    return std::nullopt;
}

} // namespace localserver
