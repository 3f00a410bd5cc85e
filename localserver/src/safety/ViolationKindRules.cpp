/*
 * Checks a violation's unit and discovered text on a write that runs the value rules, and lets a
 * removal through.
 */
#include "safety/ViolationKindRules.h"

#include "http/HttpError.h"

namespace localserver {

void ViolationKindRules::check(KindWrite &write)
{
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    const nlohmann::json &body = write.body;
    // Only leaving the field out passes: null and the number 1 are refused, since neither is the
    // text "1".
    if (const auto it = body.find("unit");
        it != body.end() && (!it->is_string() || (*it != "1" && *it != "2" && *it != "D")))
        throw HttpError::badRequest("\"unit\" must be 1 (truck), 2 (trailer) or D (driver).");
    // An update may leave the text out, but one that gives it as null, a number or only spaces and
    // tabs is refused like a create without it.
    const auto discovered = body.find("violationDiscovered");
    if (write.creating() || discovered != body.end()) {
        const bool blank = discovered == body.end() || !discovered->is_string()
            || discovered->get<std::string>().find_first_not_of(" \t") == std::string::npos;
        if (blank)
            throw HttpError::badRequest("\"violationDiscovered\" is required.");
    }
}

} // namespace localserver
