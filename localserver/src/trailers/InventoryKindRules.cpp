#include "trailers/InventoryKindRules.h"

#include "trailers/FleetValueChecks.h"

namespace localserver {

void InventoryKindRules::check(KindWrite &write)
{
    if (write.removing())
        return;
    nlohmann::json &body = write.body;
    body.erase("driverId");
    body.erase("truckId");
    if (!write.runs(KindRule::Values))
        return;
    const bool creating = write.creating();
    fleetvalues::checkDate(body, "date", false, creating);
    fleetvalues::checkText(body, "name", 40, creating);
    fleetvalues::checkNumber(body, "quantity", 0, 9999999);
    fleetvalues::checkText(body, "comments", 100, false);
}

} // namespace localserver
