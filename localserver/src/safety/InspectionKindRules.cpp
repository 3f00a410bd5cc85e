/*
 * Checks the values of a roadside inspection before it is stored: fixed keys first, then the state
 * and the amount, and last the records its fields point to. The helpers in safetyvalues do the
 * checking.
 */
#include "safety/InspectionKindRules.h"

#include "safety/SafetyValues.h"

#include <utility>

namespace localserver {

void InspectionKindRules::check(KindWrite &write)
{
    // A removal has no values to check, and a write that does not run the Values rule is left
    // alone.
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    const nlohmann::json &body = write.body;
    safetyvalues::checkEnums(body,
        { { "status", { "Open", "Pending", "Close" } },
            { "courtResult",
                { "Empty", "NotGuiltyOrDismissed", "ConvincedOfDifferentCharge",
                    "ConvincedOfOriginalCharge" } },
            { "level", { "None", "Full", "Walkaround", "DriverOnly", "Special", "VehicleOnly", "Enhanced" } },
            { "source", { "None", "FmcaDownload", "Manual", "Other" } },
            { "dataQStatus",
                { "None", "Open", "OpenInReview", "Pending", "Forwarded", "ClosedWithNoAction",
                    "ClosedWithAction" } } });
    safetyvalues::checkState(body);
    safetyvalues::checkAmount(body);
    // The first entry spells out std::pair so that the list's element type can be deduced from it.
    for (const auto &[name, path] : { std::pair { "driverId", "drivers" }, { "truckId", "trucks" },
             { "trailerId", "trailers" }, { "companyId", "companies" }, { "defenderId", "vendors" },
             { "accidentId", "accidents" }, { "receivedBy", "users" }, { "verifiedBy", "users" } })
        safetyvalues::checkReference(write, name, path);
}

} // namespace localserver
