/*
 * Checks the values an accident write sends and throws a 400 at the first bad one; a member that
 * is absent or null passes, so a partial edit is judged by what it sends.
 */
#include "claims/AccidentKindRules.h"

#include "http/HttpError.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace localserver {

void AccidentKindRules::check(KindWrite &write)
{
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    const nlohmann::json &body = write.body;
    if (const auto it = body.find("status"); it != body.end() && !it->is_null()) {
        // The match is exact and case matters: "Close" passes, "Closed" and "open" do not.
        static constexpr std::array<std::string_view, 3> statuses { "Open", "Pending", "Close" };
        if (!it->is_string()
            || std::find(statuses.begin(), statuses.end(), it->get<std::string>()) == statuses.end())
            throw HttpError::badRequest("\"status\" must be Open, Pending or Close.");
    }
    if (const auto it = body.find("damagesCost");
        it != body.end() && !it->is_null() && (!it->is_number() || it->get<double>() < 0))
        throw HttpError::badRequest("\"damagesCost\" must be a number of 0 or more.");
    // Turns a value that is no JSON integer into -1, so the string "12" is refused like a negative
    // id. The lookup is bound to the write's tenant, so an id that only another company holds
    // counts as missing, and a kind the registry does not know is refused too.
    const auto require = [&](const char *member, const char *path, const char *what) {
        const auto it = body.find(member);
        if (it == body.end() || it->is_null())
            return;
        // 0 is no record, as the client sends an empty choice.
        const std::int64_t id = it->is_number_integer() ? it->get<std::int64_t>() : -1;
        if (id == 0)
            return;
        const RecordKind *kind = write.store.kinds().find(path);
        if (id < 0 || !kind || !write.store.exists({ kind, write.scope.tenantId, {}, 0 }, id))
            throw HttpError::badRequest(std::string("\"") + member + "\" names no " + what + ".");
    };
    require("claimantId", "vendors", "vendor");
    require("padaCompanyId", "vendors", "vendor");
    require("locationId", "locations", "location");
    require("towingLocationId", "locations", "location");
}

} // namespace localserver
