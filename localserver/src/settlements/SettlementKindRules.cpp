#include "settlements/SettlementKindRules.h"

#include "gate/Gate.h"
#include "http/HttpError.h"
#include "records/ListEngine.h"

#include <array>
#include <string>

namespace localserver {
namespace {

// What a settlement's pay run and the correction of its items write.
constexpr std::array<const char *, 27> settlementKindServiceFields { "paycheck", "total", "distanceTotal",
    "distanceEmpty", "distanceLoaded", "driverChargesDeductions", "driverChargesReimbursements",
    "driverChargesEarnings", "fuelCards", "moneyCodes", "tolls", "grossTotal", "accountNumber",
    "routingNumber", "payValueOwner", "flatPaymentRate", "flatPaymentUnits", "driverId", "carrierId",
    "UserID", "pairedSettlementId", "invoicingCompanyId", "cutoffDate", "negativeDriverChargeId",
    "negativeCarrierChargeId", "negativeUserChargeId", "type" };

bool settlementKindIsStaff(const KindWrite &write)
{
    const auto set = [&](const char *field) {
        const nlohmann::json value = write.valueOf(field);
        if (value.is_number())
            return value.get<double>() != 0;
        return value.is_string() && !value.get<std::string>().empty() && value.get<std::string>() != "0";
    };
    return set("UserID") && !set("driverId") && !set("carrierId");
}

} // namespace

WriteOptions SettlementKindRules::posting(const ChangeAuthor &author, const RecordKind &kind)
{
    return bookingOf(&author, kind, postAction);
}

WriteOptions SettlementKindRules::correcting(const ChangeAuthor &author, const RecordKind &kind)
{
    return bookingOf(&author, kind, correctAction);
}

bool SettlementKindRules::figuresRoad(const KindWrite &write)
{
    return write.operation == postAction || write.operation == correctAction;
}

void SettlementKindRules::check(KindWrite &write)
{
    if (write.removing())
        return;
    if (write.runs(KindRule::Values))
        if (const auto it = write.body.find("date"); it != write.body.end()
            && (!it->is_string() || it->get<std::string>().find_first_not_of(" \t") == std::string::npos))
            throw HttpError::badRequest("The settlement date is required.");
    if (!write.runs(KindRule::Figures) || figuresRoad(write))
        return;
    if (write.creating())
        throw HttpError::forbidden("A settlement is made by the post of its pay run alone.");
    const bool staff = settlementKindIsStaff(write);
    for (const char *field : settlementKindServiceFields) {
        if (staff && write.plain() && (std::string(field) == "paycheck" || std::string(field) == "total"))
            continue;
        if (write.changes(field))
            throw HttpError::forbidden(std::string("The field \"") + field
                + "\" of settlements is written by the service alone: its items are corrected on the "
                  "settlement's page.");
    }
}

void SettlementMovementKindRules::check(KindWrite &write)
{
    if (SettlementKindRules::figuresRoad(write))
        return;
    // The refusal the declaration gives every other write, a service road's too.
    gate::requireDeclared(*write.scope.kind, write.scope.ownerKind);
}

} // namespace localserver
