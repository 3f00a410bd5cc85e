#include "settlements/SettlementBalance.h"

#include "http/HttpError.h"
#include "records/KindRegistry.h"
#include "records/KindRules.h"
#include "records/RecordStore.h"
#include "settlements/DriverPayValues.h"
#include "settlements/SettlementKindRules.h"

#include <cmath>

namespace localserver {

using namespace driverpay;

void SettlementBalance::carry(RecordStore &store, const ListContext &context, const std::string &tenant,
    std::int64_t id, const ChangeAuthor &author)
{
    carry(store, context, tenant, id, &author);
}

void SettlementBalance::carry(
    RecordStore &store, const ListContext &context, const std::string &tenant, std::int64_t id)
{
    carry(store, context, tenant, id, nullptr);
}

void SettlementBalance::carry(RecordStore &store, const ListContext &context, const std::string &tenant,
    std::int64_t id, const ChangeAuthor *author)
{
    const KindRegistry &kinds = store.kinds();
    const ListScope settlements { &kinds.get("settlements"), tenant, {}, 0 };
    const auto s = store.read(settlements, id, context);
    if (!s)
        return;
    // Where the payee's charges live, the settlement's link to the balance
    // and the charge's link to the settlement that pays it.
    const std::int64_t driver = number(*s, "driverId");
    const std::int64_t carrier = number(*s, "carrierId");
    const std::int64_t user = number(*s, "UserID");
    ListScope charges;
    const char *link = nullptr;
    const char *paidBy = "settlementID";
    nlohmann::json payee = nlohmann::json::object();
    if (driver) {
        charges = { kinds.findOwned(kinds.get("drivers"), "charges"), tenant, "drivers", driver };
        link = "negativeDriverChargeId";
        payee["ownerCharge"] = text(*s, "type") == "Owner";
    } else if (carrier) {
        charges = { &kinds.get("carrier-charges"), tenant, {}, 0 };
        link = "negativeCarrierChargeId";
        paidBy = "settlementId";
        payee["carrierId"] = carrier;
    } else if (user) {
        charges = { kinds.findOwned(kinds.get("users"), "charges"), tenant, "users", user };
        link = "negativeUserChargeId";
    }
    if (!link || !charges.kind)
        return;

    // The balance is the service's booking, past the charge's own rights
    // and locks; the settlement's link is one of its figures.
    WriteOptions booking = bookingOf(author, *charges.kind, {});
    booking.skip = { KindRule::Rights, KindRule::Locks };
    const WriteOptions linking
        = author ? SettlementKindRules::correcting(*author, *settlements.kind) : WriteOptions {};
    const std::int64_t held = number(*s, link);
    const auto carried = held ? store.read(charges, held, context) : std::nullopt;
    const bool owes = inDebt(*s);
    nlohmann::json deduction = carriedDeduction(*s, id, context.today);
    if (carried) {
        const double amount = real(*carried, "rate", 0);
        const bool same = owes && std::llround(amount * 100) == std::llround(real(deduction, "rate", 0) * 100);
        if (same)
            return;
        const std::int64_t takenBy = number(*carried, paidBy);
        if (takenBy && takenBy != id)
            throw HttpError(409,
                "The balance of settlement " + std::to_string(id) + " was carried to settlement "
                    + std::to_string(takenBy) + ", which paid it: delete settlement " + std::to_string(takenBy)
                    + " first.");
        if (owes) {
            store.update(charges, held, { { "rate", deduction["rate"] } }, context, booking);
            return;
        }
        store.remove(charges, held, booking);
        store.update(settlements, id, { { link, nullptr } }, context, linking);
        return;
    }
    if (!owes)
        return;
    deduction.update(payee);
    const std::int64_t charge = store.create(charges, deduction, context, booking);
    store.update(settlements, id, { { link, charge } }, context, linking);
}

} // namespace localserver
