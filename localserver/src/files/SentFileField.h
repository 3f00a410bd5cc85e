#pragma once

#include "records/RecordRoutes.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace localserver {

// The value a write of one file record sends under `name`: a form field of
// POST "<owner>/<id>/files" (its text; an empty one or "null" is null), or a
// member of the JSON body of PUT "<owner>/<id>/files/<f>". Nothing when the
// request is no such write or leaves the field out.
std::optional<nlohmann::json> sentFileField(
    const RecordTarget &target, const httplib::Request &req, const std::string &name);

} // namespace localserver
