/*
 * Validates a trailer's fields on a write and takes its linked dimension record away when the
 * trailer is removed. check() edits the body in place: it drops the members a client does not set,
 * then tests the type and turns year and weight into numbers. stored() acts on removals only and
 * finds the dimension through the trailer record carried by the write.
 */
#include "trailers/TrailerKindRules.h"

#include "http/HttpError.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace localserver {
namespace {

constexpr std::array<std::string_view, 73> trailerRulesTypes { "AC", "BT", "CN", "C", "CI", "CR", "CV", "DD",
    "LA", "DT", "F", "FA", "FN", "F2", "FZ", "FH", "MX", "FD", "FO", "FC", "FS", "FT", "FM", "FR", "HB", "IR",
    "LB", "LR", "LO", "MV", "NU", "PO", "R", "RA", "R2", "RZ", "RN", "RL", "RV", "RP", "RM", "RG", "SD", "SR",
    "SN", "SB", "ST", "SDB", "TA", "TN", "TS", "TT", "DV", "VA", "VW", "VS", "V2", "VZ", "VH", "VI", "VN",
    "VG", "VL", "OT", "VF", "VT", "VR", "VP", "VB", "V3", "VV", "VC", "VM" };

// A whole number sent as a number or as its text; null for empty text.
nlohmann::json trailerRulesWholeNumber(const nlohmann::json &value, const char *member)
{
    if (value.is_null() || value.is_number_integer())
        return value;
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (text.empty())
            return nullptr;
        // The digit test and the limit of nine digits leave std::stoll nothing to throw on: "2019"
        // becomes 2019, while "-5", "12.5" and a ten-digit text go on to the 400 below.
        if (text.find_first_not_of("0123456789") == std::string::npos && text.size() < 10)
            return std::stoll(text);
    }
    throw HttpError::badRequest(std::string("\"") + member + "\" must be a whole number.");
}

} // namespace

bool TrailerKindRules::isTrailerType(const std::string &code)
{
    return std::find(trailerRulesTypes.begin(), trailerRulesTypes.end(), code) != trailerRulesTypes.end();
}

void TrailerKindRules::check(KindWrite &write)
{
    if (write.removing())
        return;
    nlohmann::json &body = write.body;
    // This comes before the test for value rules, so these members are dropped even from a write
    // that does not run them.
    for (const char *member : { "truck", "extraData", "dimensionId" })
        body.erase(member);
    if (!write.runs(KindRule::Values))
        return;
    if (body.contains("type") && !body["type"].is_null()) {
        if (!body["type"].is_string())
            throw HttpError::badRequest("\"type\" must be a trailer type code.");
        const std::string type = body["type"].get<std::string>();
        if (!type.empty() && !isTrailerType(type))
            throw HttpError::badRequest("\"" + type + "\" is no trailer type.");
    }
    for (const char *member : { "year", "weight" })
        if (body.contains(member))
            body[member] = trailerRulesWholeNumber(body[member], member);
}

void TrailerKindRules::stored(const KindWrite &write)
{
    if (!write.removing())
        return;
    const std::int64_t dimension = KindWrite::idOf(write.stored.value("dimensionId", nlohmann::json()), 0);
    const ListScope dimensions { write.store.kinds().find("trailer-dimensions"), write.scope.tenantId, {},
        0 };
    // The existence test lets a trailer be deleted whose dimension record is already gone; an id
    // of 0 means that none was linked.
    if (dimension > 0 && dimensions.kind && write.store.exists(dimensions, dimension))
        write.store.remove(dimensions, dimension);
}

} // namespace localserver
