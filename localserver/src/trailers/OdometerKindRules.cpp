#include "trailers/OdometerKindRules.h"

#include "trailers/FleetValueChecks.h"

#include <cstdint>

namespace localserver {

void OdometerKindRules::check(KindWrite &write)
{
    if (write.removing())
        return;
    nlohmann::json &body = write.body;
    body.erase("driverId");
    body.erase("truckId");
    if (!write.runs(KindRule::Values))
        return;
    const bool creating = write.creating();
    fleetvalues::checkDate(body, "date", true, creating);
    fleetvalues::checkNumber(body, "odometer", 0, INT64_MAX);
    fleetvalues::checkText(body, "comments", 255, false);
}

} // namespace localserver
