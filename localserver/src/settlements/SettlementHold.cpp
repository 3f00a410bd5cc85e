#include "settlements/SettlementHold.h"

#include "http/HttpError.h"
#include "orders/MovementKindRules.h"
#include "records/KindRules.h"
#include "records/ListEngine.h"
#include "records/RecordKind.h"

namespace localserver {

const char *SettlementHold::markOf(std::string_view link)
{
    if (link == "driverSettlementId")
        return "settlementDriverSkipped";
    if (link == "coDriverSettlementId")
        return "settlementCoDriverSkipped";
    if (link == "carrierSettlementId")
        return "settlementCarrierSkipped";
    return "settlementSkipped";
}

nlohmann::json SettlementHold::change(const char *link, const nlohmann::json &settlement)
{
    const bool held = !settlement.is_null();
    return { { link, settlement }, { markOf(link), held ? "Paid" : "NoSkip" } };
}

bool SettlementHold::locks(std::string_view mark)
{
    return mark == "Paid" || mark == "Hidden";
}

namespace {

// What a settlement counts of a one-time charge (a driver's, a truck's, a
// trailer's or a staff member's): its amount, type, date, text and whom
// and what it is for. Its notes, groups and expense account are not (the
// account is locked once QuickBooks lists it: DriverChargeKindRules).
std::vector<std::string> heldChargeFields()
{
    return { "type", "orderId", "date", "rate", "description", "quantity", "customerCharge", "driverEarnings",
        "driverDeduction", "coDriverEarnings", "coDriverDeduction", "mileage", "engineHours", "chargesCodeId",
        "subtype", "driverId", "truckId", "trailerId", "userId", "claimId", "maintenanceId", "companyId",
        "vendorId", "vendorName", "ownerCharge" };
}

std::vector<SettlementHold::HeldKind> makeHeldKinds()
{
    std::vector<SettlementHold::HeldKind> kinds;
    // A leg: its miles, its places and stops, its dates, truck and status
    // (loaded or empty), its drivers and carrier, its gross pay and each
    // driver's pay method, the statement's row and the pay it counts.
    kinds.push_back({ "orders/movements", "movement",
        { "driverSettlementId", "coDriverSettlementId", "carrierSettlementId" },
        { "distance", "miles", "status", "payUnit", "truckId", "locationId", "locationEndId", "orderStopId",
            "orderStopEndId", "origin", "destination", "dateFrom", "dateTo" },
        { { "driverSettlementId",
              { "driverId", "driverPayMethod", "driverPayValue", "driverPayValue2", "driverPayToOwnerId" } },
            { "coDriverSettlementId",
                { "coDriverId", "driver2PayMethod", "driver2PayValue", "driver2PayValue2", "coDriverPayToOwnerId" } },
            { "carrierSettlementId", { "carrierId" } } } });
    // A fuel purchase: every figure and line its statement prints, whose it is.
    kinds.push_back({ "fuel-card-transactions", "fuel-card transaction", { "settlementId" },
        { "cardNumber", "transactionDate", "invoice", "unit", "locationName", "city", "state", "item", "type",
            "provider", "yourUnitPrice", "retailUnitPrice", "quantity", "amount", "fees", "discount", "total",
            "originalDiscount", "paidByDriver", "driverId", "truckId", "payToOwner" } });
    // An express code: the amount used and the fee it counts, what it prints
    // (its reference, not the code the provider issues, which EFS may send later).
    kinds.push_back({ "express-codes", "express code", { "settlementId" },
        { "refNumber", "driverId", "truckId", "orderId", "accountId", "issuedDate", "fee",
            "originalAmount", "amountUsed", "void", "payToOwner" } });
    kinds.push_back({ "tolls", "toll", { "settlementId" },
        { "transactionDate", "postDate", "transponder", "location", "plaza", "amount", "driverId", "truckId",
            "payToOwner" } });
    for (const char *owner : { "drivers", "trucks", "trailers", "users" })
        kinds.push_back({ std::string(owner) + "/charges", "charge", { "settlementID", "settlementId" },
            heldChargeFields() });
    kinds.push_back({ "carrier-charges", "charge", { "settlementId" },
        { "carrierId", "date", "type", "rate", "description", "accountId", "companyId" } });
    return kinds;
}

// A date-time is held as its instant, however a form writes its zone.
bool sameInstant(const KindWrite &write, const std::string &name)
{
    const FieldSpec *field = write.scope.kind ? write.scope.kind->field(name) : nullptr;
    const nlohmann::json &value = write.body[name];
    const nlohmann::json held = write.stored.value(name, nlohmann::json());
    if (!field || field->type != FieldType::DateTime || !value.is_string() || !held.is_string())
        return false;
    const auto was = write.context.codec.instant(held.get_ref<const std::string &>());
    return was && was == write.context.codec.instant(value.get_ref<const std::string &>());
}

} // namespace

const std::vector<SettlementHold::HeldKind> &SettlementHold::heldKinds()
{
    static const std::vector<HeldKind> kinds = makeHeldKinds();
    return kinds;
}

const SettlementHold::HeldKind *SettlementHold::heldKind(std::string_view path)
{
    for (const HeldKind &kind : heldKinds())
        if (kind.path == path)
            return &kind;
    return nullptr;
}

std::int64_t SettlementHold::holder(const nlohmann::json &record, const std::string &link)
{
    if (!record.is_object())
        return 0;
    const std::int64_t settlement = KindWrite::idOf(record.value(link, nlohmann::json()), 0);
    const nlohmann::json mark = record.value(markOf(link), nlohmann::json());
    return settlement > 0 && mark.is_string() && locks(mark.get<std::string>()) ? settlement : 0;
}

std::int64_t SettlementHold::holder(const HeldKind &kind, const nlohmann::json &record)
{
    for (const std::string &link : kind.links)
        if (const std::int64_t settlement = holder(record, link))
            return settlement;
    return 0;
}

void SettlementHold::check(const KindWrite &write)
{
    // The pay run books and lets go of its legs (and its marks on them)
    // itself. A leg is held on the service's own roads of a leg too (a
    // route laid again over an order's stops, a roll back, a connection),
    // which leave the order's locks out.
    const std::string path = KindRulesRegistry::pathOf(write.scope);
    if (write.creating() || write.operation == MovementKindRules::postingOperation
        || (!write.runs(KindRule::Locks) && path != "orders/movements"))
        return;
    const HeldKind *kind = heldKind(path);
    const std::int64_t settlement = kind ? holder(*kind, write.stored) : 0;
    if (!settlement)
        return;
    const auto held = [&](std::int64_t by) {
        return "Settlement " + std::to_string(by) + " holds this " + kind->noun;
    };
    if (write.removing())
        throw HttpError(409, held(settlement) + ": it can be deleted once it is removed from the settlement.");
    const auto refuse = [&](std::int64_t by, const std::vector<std::string> &fields) {
        for (const std::string &field : fields)
            if (write.body.contains(field) && write.changes(field) && !sameInstant(write, field))
                throw HttpError(409,
                    held(by) + ": its \"" + field + "\" stays as the settlement counted it until the " + kind->noun
                        + " is removed from the settlement.");
    };
    refuse(settlement, kind->counted);
    for (const auto &[link, fields] : kind->countedBy)
        if (const std::int64_t by = holder(write.stored, link))
            refuse(by, fields);
}

} // namespace localserver
