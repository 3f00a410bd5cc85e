#include "trailers/EngineHoursKindRules.h"

#include "http/HttpError.h"
#include "records/ListEngine.h"
#include "trailers/FleetValueChecks.h"

#include <cstdint>

namespace localserver {

void EngineHoursKindRules::check(KindWrite &write)
{
    if (write.removing())
        return;
    nlohmann::json &body = write.body;
    body.erase("trailerId");
    if (write.runs(KindRule::Locks) && write.scope.ownerKind == "trailers"
        && !write.companyHas("trailers", write.scope.ownerId, " AND \"type\" = 'R'"))
        throw HttpError(409, "Engine hours are kept for reefer trailers only.");
    if (!write.runs(KindRule::Values))
        return;
    fleetvalues::checkDate(body, "date", true, write.creating());
    fleetvalues::checkNumber(body, "engineHours", 0, INT64_MAX);
}

} // namespace localserver
