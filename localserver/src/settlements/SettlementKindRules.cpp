#include "settlements/SettlementKindRules.h"

#include "gate/Gate.h"
#include "http/HttpError.h"
#include "records/ListEngine.h"
#include "settlements/SettlementRelease.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace localserver {
namespace {

// What a settlement's pay run and the correction of its items write.
constexpr std::array<const char *, 34> settlementKindServiceFields { "paycheck", "total", "distanceTotal",
    "distanceEmpty", "distanceLoaded", "driverChargesDeductions", "driverChargesReimbursements",
    "driverChargesEarnings", "fuelCards", "moneyCodes", "tolls", "grossTotal", "accountNumber",
    "routingNumber", "payValueOwner", "flatPaymentRate", "flatPaymentUnits", "driverId", "carrierId",
    "UserID", "pairedSettlementId", "invoicingCompanyId", "cutoffDate", "negativeDriverChargeId",
    "negativeCarrierChargeId", "negativeUserChargeId", "type", "payMethod", "payValue", "payValue2",
    "fuelFeesExcluded", "fuelDiscountExcluded", "fuelCharged", "balanceCorrection" };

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

double settlementKindMoney(const nlohmann::json &row, const char *field)
{
    const auto it = row.find(field);
    return it != row.end() && it->is_number() ? it->get<double>() : 0;
}

double settlementKindCents(double value)
{
    return std::round(value * 100) / 100;
}

// A staff settlement's page corrects its paycheck; its total follows by the
// same difference, counted in cents as the page counts it, and is the
// service's figure: a total sent with another value is refused. A save that
// keeps the paycheck keeps the total as stored.
void settlementKindStaffPaycheck(KindWrite &write)
{
    const auto paycheck = write.body.find("paycheck");
    if (paycheck != write.body.end() && !paycheck->is_number())
        throw HttpError::badRequest("The paycheck must be a number.");
    const double stored = settlementKindMoney(write.stored, "paycheck");
    const double storedTotal = settlementKindMoney(write.stored, "total");
    const bool corrected = paycheck != write.body.end() && paycheck->get<double>() != stored;
    const double newPaycheck = corrected ? settlementKindCents(paycheck->get<double>()) : stored;
    const double total = corrected ? settlementKindCents(storedTotal + newPaycheck - stored) : storedTotal;
    if (const auto sent = write.body.find("total");
        sent != write.body.end() && (!sent->is_number() || std::abs(sent->get<double>() - total) >= 0.005)) {
        char figure[32];
        std::snprintf(figure, sizeof figure, "%.2f", total);
        throw HttpError::forbidden(std::string("The total of a staff settlement follows its paycheck: it is ")
            + figure + " with this paycheck.");
    }
    if (corrected) {
        *paycheck = newPaycheck;
        write.body["total"] = total;
    } else {
        if (paycheck != write.body.end())
            *paycheck = stored;
        if (write.body.contains("total"))
            write.body["total"] = storedTotal;
    }
}

} // namespace

WriteOptions SettlementKindRules::posting(
    const ChangeAuthor &author, const RecordKind &kind, std::vector<std::string_view> fills)
{
    WriteOptions options = bookingOf(&author, kind, postAction, std::move(fills));
    options.sets.insert(options.sets.end(), { "paycheck", "total" });
    return options;
}

WriteOptions SettlementKindRules::correcting(const ChangeAuthor &author, const RecordKind &kind)
{
    return bookingOf(&author, kind, correctAction, { "paycheck", "total" });
}

bool SettlementKindRules::figuresRoad(const KindWrite &write)
{
    return write.operation == postAction || write.operation == correctAction;
}

void SettlementKindRules::check(KindWrite &write)
{
    if (write.removing()) {
        SettlementRelease::before(write);
        return;
    }
    if (write.runs(KindRule::Values))
        if (const auto it = write.body.find("date"); it != write.body.end()
            && (!it->is_string() || it->get<std::string>().find_first_not_of(" \t") == std::string::npos))
            throw HttpError::badRequest("The settlement date is required.");
    // A carrier's settlement pays the carrier: whom it pays ("payToId", the
    // vendor) is no member of its save, but as read it is no change.
    // (The vendor is stored as its digits and read as its number.)
    const auto vendor = [](const nlohmann::json &row) {
        return KindWrite::idOf(row.is_object() ? row.value("vendorId", nlohmann::json()) : nlohmann::json());
    };
    if (write.runs(KindRule::Values) && !write.creating() && !figuresRoad(write)
        && KindWrite::idOf(write.stored.value("carrierId", nlohmann::json()), 0) > 0
        && write.body.contains("vendorId") && vendor(write.body) != vendor(write.stored))
        throw HttpError::badRequest(
            "The member \"payToId\" is not one a carrier's settlement takes: it pays the carrier.");
    // The read answers no driver groups as an empty list: sent back, it stays none.
    if (const auto groups = write.body.find("driverGroups"); groups != write.body.end() && groups->is_array()
        && groups->empty() && write.stored.is_object()
        && !write.stored.value("driverGroups", nlohmann::json()).is_array())
        write.body.erase(groups);
    if (!write.runs(KindRule::Figures) || figuresRoad(write))
        return;
    if (write.creating())
        throw HttpError::forbidden("A settlement is made by the post of its pay run alone.");
    const bool staff = settlementKindIsStaff(write);
    if (staff && write.plain())
        settlementKindStaffPaycheck(write);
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
