/*
 * Checks the "type" sent with a claim's file before the file routes store it. It either throws a
 * 400 or returns false, and so never answers a request itself.
 */
#include "claims/ClaimFileRules.h"

#include "files/SentFileField.h"
#include "http/HttpError.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace localserver {

RecordRoutes::Extension ClaimFileRules::answer()
{
    return [](const Session &, const RecordTarget &target, const httplib::Request &req, httplib::Response &) {
        // The owner path must start with "claims/", slash included, so files under other records
        // pass by without this check.
        if (target.scope.kind->path != "files" || target.ownerPath.rfind("claims/", 0) != 0)
            return false;
        static constexpr std::array<std::string_view, 7> types { "None", "RC", "BOL", "ClaimReport",
            "ReleaseLetter", "Invoice", "Other" };
        const auto type = sentFileField(target, req, "type");
        if (type && !type->is_null()
            && (!type->is_string()
                || std::find(types.begin(), types.end(), type->get<std::string>()) == types.end()))
            throw HttpError::badRequest(
                "\"type\" must be None, RC, BOL, ClaimReport, ReleaseLetter, Invoice or Other.");
        return false; // the file routes store it
    };
}

std::vector<RecordShape> ClaimFileRules::shapes()
{
    // The handler captures nothing, so the copies kept in these shapes do not depend on this
    // object's lifetime.
    const RecordRoutes::Extension a = answer();
    return {
        { "POST", "claims/:id/files", ShapeRights::kindAdd(), a },
        { "PUT", "claims/:id/files/:id", ShapeRights::kindEdit(), a },
        { "PATCH", "claims/:id/files/:id", ShapeRights::kindEdit(), a },
    };
}

} // namespace localserver
