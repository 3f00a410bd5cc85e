/*
 * Checks the type, date and amount of an insurance policy in the body of a create or update, and
 * throws a 400 at the first that does not fit.
 */
#include "carriers/CarrierInsuranceKindRules.h"

#include "carriers/CarrierKindRules.h"
#include "http/HttpError.h"

namespace localserver {

void CarrierInsuranceKindRules::check(KindWrite &write)
{
    if (write.removing() || !write.runs(KindRule::Values))
        return;
    const nlohmann::json &body = write.body;
    const auto it = body.find("type");
    const bool known = it != body.end()
        && (*it == "Cargo" || *it == "Liability" || *it == "CompanyWorkers");
    // An update may leave the type out, but a type that is given must match exactly, so null is
    // refused too.
    if ((it == body.end() && write.creating()) || (it != body.end() && !known))
        throw HttpError::badRequest("\"type\" must be Cargo, Liability or CompanyWorkers.");
    CarrierKindRules::checkDates(body, { "date" });
    // Absent and null amounts pass; a number written as text, such as "100", does not.
    if (const auto amount = body.find("amount");
        amount != body.end() && !amount->is_null() && !amount->is_number())
        throw HttpError::badRequest("\"amount\" must be a number.");
}

} // namespace localserver
