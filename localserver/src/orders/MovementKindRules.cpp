#include "orders/MovementKindRules.h"

#include "http/HttpError.h"
#include "orders/JsonMembers.h"
#include "orders/OrderRules.h"

#include <string>

namespace localserver {
namespace {

constexpr const char *movementKindServiceFields[] = { "driverSettlementId", "settlementDriverSkipped",
    "coDriverSettlementId", "settlementCoDriverSkipped", "carrierSettlementId", "settlementCarrierSkipped" };

constexpr const char *movementKindDriverPay[] = { "driverPayMethod", "driverPayValue", "driverPayValue2" };
constexpr const char *movementKindCoDriverPay[]
    = { "driver2PayMethod", "driver2PayValue", "driver2PayValue2" };

// A number the row holds; none (null) is 0.
double movementKindNumber(const nlohmann::json &value)
{
    return value.is_number() ? value.get<double>() : 0.0;
}

bool movementKindChangesNumber(const KindWrite &write, const char *field)
{
    const auto it = write.body.find(field);
    if (it == write.body.end())
        return false;
    const nlohmann::json before
        = write.stored.is_object() ? write.stored.value(field, nlohmann::json()) : nlohmann::json();
    return movementKindNumber(*it) != movementKindNumber(before) || (!it->is_number() && !it->is_null());
}

bool movementKindChangesAny(const KindWrite &write, const char *const (&fields)[3])
{
    for (const char *field : fields)
        if (write.changes(field))
            return true;
    return false;
}

} // namespace

WriteOptions MovementKindRules::posting(const ChangeAuthor &author)
{
    return { &author, { KindRule::Values, KindRule::Rights } };
}

WriteOptions MovementKindRules::dispatching(const ChangeAuthor &author)
{
    return { &author, { KindRule::Rights, KindRule::Locks } };
}

bool MovementKindRules::settled(const nlohmann::json &movement, const char *settlement, const char *mark)
{
    return members::idOf(movement, settlement) != 0 && members::textOf(movement, mark) != "NoSkip";
}

void MovementKindRules::check(KindWrite &write)
{
    if (write.removing())
        return;
    const nlohmann::json none = nlohmann::json::object();
    const nlohmann::json &stored = write.creating() ? none : write.stored;
    if (write.runs(KindRule::Values))
        for (const char *field : movementKindServiceFields)
            if (write.creating() ? !write.valueOf(field).is_null() : write.changes(field))
                throw HttpError::forbidden(
                    std::string("The field \"") + field + "\" of movements is written by the service alone.");
    const bool grossPay = movementKindChangesNumber(write, "payUnit");
    if (write.runs(KindRule::Rights)) {
        if (!write.creating() && movementKindChangesNumber(write, "distance")
            && !write.holds(editDistanceRight))
            throw HttpError::forbidden("You have no right to edit distances.");
        if (grossPay && !write.holds(OrderRules::editGrossPayRight))
            throw HttpError::forbidden("You have no right to edit the gross pay.");
        if ((movementKindChangesAny(write, movementKindDriverPay)
                || movementKindChangesAny(write, movementKindCoDriverPay))
            && !write.holds(settlementsRight) && !write.holds(orderEditRight))
            throw HttpError::forbidden("You have no right to change a driver's pay.");
    }
    if (!write.runs(KindRule::Locks) || write.creating())
        return;
    const bool driverSettled = settled(stored, "driverSettlementId", "settlementDriverSkipped");
    const bool coDriverSettled = settled(stored, "coDriverSettlementId", "settlementCoDriverSkipped");
    const bool carrierSettled = settled(stored, "carrierSettlementId", "settlementCarrierSkipped");
    const auto changesKey = [&](const char *field) {
        return write.body.contains(field) && members::idOf(write.body, field) != members::idOf(stored, field);
    };
    if ((changesKey("driverId") && driverSettled) || (changesKey("coDriverId") && coDriverSettled)
        || (changesKey("carrierId") && carrierSettled))
        throw HttpError(409, "A settlement already covers this movement: its drivers and carrier stay.");
    if (grossPay && (driverSettled || coDriverSettled || carrierSettled))
        throw HttpError(409, "A settlement already covers this movement: its gross pay stays.");
    if ((movementKindChangesAny(write, movementKindDriverPay) && driverSettled)
        || (movementKindChangesAny(write, movementKindCoDriverPay) && coDriverSettled))
        throw HttpError(409, "A settlement already covers this driver's pay on the movement.");
}

} // namespace localserver
