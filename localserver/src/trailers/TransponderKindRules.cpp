/*
 * Checks a transponder's number and provider, then searches the store for another transponder with
 * the same number. The checks on the body come first, so the search runs only for a well-formed
 * number, and a write that sends no number skips it.
 */
#include "trailers/TransponderKindRules.h"

#include "http/HttpError.h"
#include "records/ListRequest.h"
#include "records/RecordStore.h"
#include "trailers/FleetValueChecks.h"

#include <string_view>

namespace localserver {
namespace {

constexpr std::string_view transponderProviders[]
    = { "Empty", "EZPass", "IPass", "Bestpass", "Ktag", "Expresstoll", "PrePass" };

} // namespace

void TransponderKindRules::check(KindWrite &write)
{
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    const nlohmann::json &body = write.body;
    fleetvalues::checkText(body, "transponderNumber", 16, write.creating());
    // Small letters are refused and not converted: "A12-3" passes, "a12-3" gives 400. Equal
    // numbers are thus written alike, which the exact comparison in the search below relies on.
    if (const auto it = body.find("transponderNumber"); it != body.end() && it->is_string())
        for (char c : it->get<std::string>())
            if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-'))
                throw HttpError::badRequest(
                    "\"transponderNumber\" may hold only capital letters, digits, \".\" and \"-\".");
    // An absent or null provider passes; a value that is not text fails like an unknown key.
    if (const auto it = body.find("provider"); it != body.end() && !it->is_null()) {
        bool known = false;
        if (it->is_string())
            for (std::string_view key : transponderProviders)
                known = known || it->get<std::string>() == key;
        if (!known)
            throw HttpError::badRequest("\"provider\" must be one of Empty, EZPass, IPass, Bestpass, Ktag, "
                                        "Expresstoll and PrePass.");
    }
    if (const auto it = body.find("transponderNumber"); it != body.end() && it->is_string()) {
        ListRequest request;
        request.search = { { "transponderNumber", { { "$eq", it->get<std::string>() } } } };
        // On an edit the record itself is left out of the search; otherwise saving it with its
        // number unchanged would find its own row and end in 409.
        if (write.id)
            request.search = { { "$and", { request.search, { { "id", { { "$ne", write.id } } } } } } };
        if (write.store.lists().count(write.scope, request, write.context) > 0)
            throw HttpError(409, "The transponder number " + it->get<std::string>() + " is already used.");
    }
}

} // namespace localserver
