/*
 * Runs a ticket's status, court result, state and amount through the shared safety checks; a
 * removal, or a write that does not run the value rules, passes unchecked, and the first bad value
 * ends the check.
 */
#include "safety/TicketKindRules.h"

#include "safety/SafetyValues.h"

namespace localserver {

void TicketKindRules::check(KindWrite &write)
{
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    safetyvalues::checkEnums(write.body,
        { { "status", { "Open", "Pending", "Close" } },
            { "courtResult",
                { "Empty", "NotGuiltyOrDismissed", "ConvincedOfDifferentCharge",
                    "ConvincedOfOriginalCharge" } } });
    safetyvalues::checkState(write.body);
    safetyvalues::checkAmount(write.body);
}

} // namespace localserver
