#include "charges/DriverChargeKindRules.h"

#include "http/HttpError.h"
#include "records/KindRegistry.h"
#include "records/ListEngine.h"
#include "records/RecordStore.h"
#include "settlements/SettlementHold.h"

#include <string>

namespace localserver {
namespace {

std::int64_t driverChargeIdOf(const nlohmann::json &value)
{
    return KindWrite::idOf(value, 0);
}

std::int64_t driverChargeStored(const KindWrite &write, const char *field)
{
    return write.stored.is_object() ? driverChargeIdOf(write.stored.value(field, nlohmann::json())) : 0;
}

} // namespace

void DriverChargeKindRules::check(KindWrite &write)
{
    SettlementHold::check(write);
    if (write.removing() || write.scope.ownerKind != "drivers")
        return;
    // A driver's charge (one-time or recurring) is its own driver's: a body
    // that names another, or a value that is no id, is refused, not dropped.
    if (const std::int64_t driver = write.scope.ownerId) {
        const auto it = write.body.find("driverId");
        if (write.runs(KindRule::Values) && it != write.body.end() && !it->is_null()
            && KindWrite::idOf(*it) != driver)
            throw HttpError::badRequest(
                "The field \"driverId\" names another driver: a charge is its own driver's.");
        if (write.creating() || it != write.body.end())
            write.body["driverId"] = driver;
        // A one-time charge of a maintenance is that maintenance's driver's
        // (on every door: the charge's page, its bulk write, an import).
        const auto maintenance = write.body.find("maintenanceId");
        if (write.runs(KindRule::Values) && write.scope.kind && write.scope.kind->path == "charges"
            && maintenance != write.body.end() && write.changes("maintenanceId"))
            if (const std::int64_t id = driverChargeIdOf(*maintenance)) {
                const RecordKind *maintenances = write.store.kinds().find("maintenances");
                const auto record = maintenances
                    ? write.store.read({ maintenances, write.scope.tenantId, {}, 0 }, id, write.context)
                    : std::nullopt;
                if (!record)
                    throw HttpError::badRequest("\"maintenanceId\" names no maintenance.");
                const std::int64_t owner = driverChargeIdOf(record->value("driverId", nlohmann::json()));
                if (owner && owner != driver)
                    throw HttpError::badRequest("The maintenance belongs to another driver.");
            }
    }
    // The locks below are a one-time charge's: what a settlement or an order holds.
    if (write.creating() || !write.runs(KindRule::Locks) || !write.scope.kind
        || write.scope.kind->path != "charges")
        return;
    const nlohmann::json &body = write.body;
    // What the pay runs and the correction of a settlement write: the link
    // and the skip mark beside it (no user's door writes the mark).
    const auto link = [](const std::string &key) {
        return key == "settlementID" || key == "settlementId" || key == "settlementSkipped";
    };
    bool changesOwn = false;
    for (const auto &[key, value] : body.items())
        if (key != "id" && !link(key) && write.changes(key))
            changesOwn = true;
    if (!changesOwn)
        return;
    if (driverChargeStored(write, "negativeSettlementId"))
        throw HttpError(409, "The charge belongs to a negative settlement.");
    if (const std::int64_t order = driverChargeStored(write, "orderId")) {
        const RecordKind *orders = write.store.kinds().find("orders");
        const auto record = orders
            ? write.store.read({ orders, write.scope.tenantId, {}, 0 }, order, write.context)
            : std::nullopt;
        const std::string status = record ? record->value("status", std::string()) : std::string();
        if (status == "Completed")
            throw HttpError(409, "The charge's order is completed.");
        if (status == "Invoiced" && write.runs(KindRule::Rights) && !write.administrator()
            && !write.holds(orderEditFinalDataRight))
            throw HttpError::forbidden("The charge's order is invoiced.");
    }
    if (!driverChargeStored(write, "settlementID") && !driverChargeStored(write, "settlementId"))
        return;
    // What its settlement counted stays (SettlementHold, above); its account
    // stays too once QuickBooks lists the charge.
    const auto extra = write.stored.find("extraData");
    const bool listed = extra != write.stored.end() && extra->is_object() && extra->contains("QBListID")
        && !(*extra)["QBListID"].is_null();
    if (listed && body.contains("accountId") && write.changes("accountId"))
        throw HttpError(409, "The charge is in a settlement and QuickBooks lists it: its account stays.");
}

} // namespace localserver
