/*
 * Checks a customer's write in order: rights for the two guarded fields, removal of the balances,
 * then the values.
 */
#include "customers/CustomerKindRules.h"

#include "customers/CustomerRoutes.h"
#include "http/HttpError.h"

namespace localserver {

void CustomerKindRules::check(KindWrite &write)
{
    if (write.removing())
        return;
    nlohmann::json &body = write.body;
    // Only a real change needs the right, so a user without it can still save the page with these
    // fields as they were.
    if (write.runs(KindRule::Rights)
        && ((write.changes("blacklisted") && !write.holds(CustomerRoutes::blacklistRight))
            || (write.changes("creditLimit") && !write.holds(CustomerRoutes::creditLimitRight))))
        throw HttpError::forbidden(CustomerRoutes::refusedMessage);
    body.erase("balance");
    body.erase("totalBalance");
    // The empty object tells the check that this is a create, which makes the name required.
    if (write.runs(KindRule::Values))
        CustomerRoutes::check(body, write.creating() ? nlohmann::json::object() : write.stored);
}

} // namespace localserver
