/*
 * Refuses a claim file write whose "type" is outside a fixed list, and lets a write with no type
 * or a null one pass.
 */
#include "claims/ClaimFileKindRules.h"

#include "http/HttpError.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace localserver {

void ClaimFileKindRules::check(KindWrite &write)
{
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    // ClaimFileRules.cpp holds the same names for the file paths under claims; a new type has to
    // be added to both lists and both messages.
    static constexpr std::array<std::string_view, 7> types { "None", "RC", "BOL", "ClaimReport",
        "ReleaseLetter", "Invoice", "Other" };
    const auto type = write.body.find("type");
    if (type == write.body.end() || type->is_null())
        return;
    if (!type->is_string() || std::find(types.begin(), types.end(), type->get<std::string>()) == types.end())
        throw HttpError::badRequest(
            "\"type\" must be None, RC, BOL, ClaimReport, ReleaseLetter, Invoice or Other.");
}

} // namespace localserver
