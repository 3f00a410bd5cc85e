/*
 * Undoes what a settlement holds before the settlement itself is deleted. It first refuses cases
 * where another settlement has to go instead or earlier, then removes the balance carried forward,
 * the paired owner's settlement and the settlement's movement rows. Legs, charges, fuel rows,
 * express codes and tolls stay and only lose their link, so that a later run can take them.
 */
#include "settlements/SettlementRelease.h"

#include "carriers/CarrierChargeKindRules.h"
#include "http/HttpError.h"
#include "orders/MovementKindRules.h"
#include "records/KindRegistry.h"
#include "records/KindRules.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"
#include "settlements/DriverPayValues.h"
#include "settlements/SettlementHold.h"
#include "settlements/SettlementKindRules.h"

#include <string>
#include <vector>

namespace localserver {

using namespace driverpay;

namespace {

// The ids of the rows of `scope` that name settlement `id` in `field` (some
// pay runs stored the id as text).
std::vector<std::int64_t> settlementReleaseLinked(
    const KindWrite &write, const ListScope &scope, const char *field, std::int64_t id)
{
    std::vector<std::int64_t> out;
    // The kind comes from a lookup that can yield null; no kind means no rows.
    if (!scope.kind)
        return out;
    ListRequest request;
    request.fields = { "id" };
    // Settlement 42 is matched as the number 42 and as the text "42"; with one form alone, rows
    // stored the other way would keep pointing at a deleted settlement.
    request.search = { { "$or",
        nlohmann::json::array({ { { field, { { "$eq", id } } } },
            { { field, { { "$eq", std::to_string(id) } } } } }) } };
    // The ids are gathered before the caller writes, so clearing the links does not disturb the
    // query that finds them.
    for (const auto &row : queryRows(write.store, scope, request, write.context))
        out.push_back(number(row, "id"));
    return out;
}

// Where a payee's carried balance lives: the charge kind and its link.
struct SettlementReleaseCarried
{
    const char *settlementField; // the settlement's link to the charge
    ListScope charges;
    const char *settledBy;       // the charge's link to the settlement that took it
};

} // namespace

// The order matters: the refusal for an owner's settlement comes before any write, and the carried
// balance is settled before the pair and the items are touched. A failed check throws a 409 whose
// text names the settlement to delete.
void SettlementRelease::before(const KindWrite &write)
{
    const nlohmann::json &s = write.stored;
    const std::int64_t id = write.id;
    const std::string &tenant = write.scope.tenantId;
    const KindRegistry &kinds = write.store.kinds();
    const auto top = [&](const char *path) { return ListScope { &kinds.get(path), tenant, {}, 0 }; };
    const auto owned = [&](const char *owner, std::int64_t ownerId) {
        return ListScope { kinds.findOwned(kinds.get(owner), "charges"), tenant, owner, ownerId };
    };
    const std::int64_t driver = number(s, "driverId");
    const std::int64_t carrier = number(s, "carrierId");
    const std::int64_t user = number(s, "UserID");
    const bool owner = driver && text(s, "type") == "Owner";
    const std::int64_t paired = number(s, "pairedSettlementId");
    // A pair counts only when both settlements name each other. A link from one side alone neither
    // blocks the deletion nor takes the other settlement along.
    const auto pair = paired ? write.store.read(write.scope, paired, write.context) : std::nullopt;
    if (owner && pair && number(*pair, "pairedSettlementId") == id)
        throw HttpError(409,
            "Settlement " + std::to_string(id) + " pays the owner's share of the movements of settlement "
                + std::to_string(paired) + ": delete settlement " + std::to_string(paired)
                + ", which deletes both.");

    // The balance carried to the next settlement goes with this one, unless
    // that settlement took it.
    std::vector<SettlementReleaseCarried> carried;
    if (driver)
        carried.push_back({ "negativeDriverChargeId", owned("drivers", driver), "settlementID" });
    if (carrier)
        carried.push_back({ "negativeCarrierChargeId", top("carrier-charges"), "settlementId" });
    if (user)
        carried.push_back({ "negativeUserChargeId", owned("users", user), "settlementID" });
    for (const SettlementReleaseCarried &balance : carried) {
        // No charge id, no charge kind or a charge already gone all mean there is no balance to
        // undo.
        const std::int64_t charge = number(s, balance.settlementField);
        const auto found = charge && balance.charges.kind
            ? write.store.read(balance.charges, charge, write.context)
            : std::nullopt;
        if (!found)
            continue;
        // Suppose settlement 40 carried its balance in charge 90. If settlement 41 took that
        // charge, 40 cannot go before 41, whose total counts it; if the charge is free or linked
        // to 40 itself, it is removed.
        const std::int64_t takenBy = number(*found, balance.settledBy);
        if (takenBy && takenBy != id)
            throw HttpError(409,
                "The balance of settlement " + std::to_string(id) + " was carried to settlement "
                    + std::to_string(takenBy) + ": delete settlement " + std::to_string(takenBy) + " first.");
        // The run's own booking, gone with the settlement that made it.
        write.store.remove(balance.charges, charge);
    }

    const ChangeAuthor &author = write.author;
    // The owner's settlement of a driver's goes first, releasing its own items.
    if (!owner && pair && number(*pair, "pairedSettlementId") == id) {
        // The link is cleared before the removal. If it still stood when the owner's settlement
        // came through this method, the mutual-pair check above would refuse it.
        write.store.update(write.scope, paired, { { "pairedSettlementId", nullptr } }, write.context,
            SettlementKindRules::correcting(author, *write.scope.kind));
        write.store.remove(write.scope, paired, &author);
    }

    // Its legs, as the pay run marks them.
    const ListScope legs { kinds.findOwned(kinds.get("orders"), "movements"), tenant, {}, 0 };
    // Each link is searched and cleared by itself. A leg with driver settlement 40 and co-driver
    // settlement 41 keeps 41 when 40 is deleted.
    for (const char *field : { "driverSettlementId", "coDriverSettlementId", "carrierSettlementId" })
        for (const std::int64_t leg : settlementReleaseLinked(write, legs, field, id))
            write.store.update(
                legs, leg, SettlementHold::change(field, nullptr), write.context, MovementKindRules::posting(author));
    // These rows belong to the settlement, so they are removed, not unlinked.
    const ListScope rows = top("settlement-movements");
    for (const std::int64_t row : settlementReleaseLinked(write, rows, "settlementId", id))
        write.store.remove(rows, row, SettlementKindRules::correcting(author, *rows.kind));

    // Its other items, each by its link to the settlement.
    std::vector<std::pair<ListScope, const char *>> items;
    // An owner's settlement names its driver as well and takes this branch; matching by settlement
    // id keeps the driver's other items out. Mind the spelling: charges owned by a driver or user
    // link through "settlementID", the other kinds through "settlementId".
    if (driver) {
        items.push_back({ owned("drivers", driver), "settlementID" });
        for (const char *path : { "fuel-card-transactions", "express-codes", "tolls" })
            items.push_back({ top(path), "settlementId" });
    }
    if (carrier)
        items.push_back({ top("carrier-charges"), "settlementId" });
    if (user)
        items.push_back({ owned("users", user), "settlementID" });
    // A carried balance linked to this settlement was removed above, so the charges met here are
    // ones that stay. Carrier charges are written with their own kind's posting options, the
    // others with options naming the link field and "settlementSkipped".
    for (const auto &[scope, field] : items)
        for (const std::int64_t item : settlementReleaseLinked(write, scope, field, id))
            write.store.update(scope, item, SettlementHold::change(field, nullptr), write.context,
                scope.kind->path == "carrier-charges" ? CarrierChargeKindRules::posting(author)
                                                      : WriteOptions { &author, {}, {}, { field, "settlementSkipped" } });
}

} // namespace localserver
