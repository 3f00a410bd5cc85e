/*
 * Works out whether a stored settlement leaves its payee in debt and brings the one deduction
 * booked for that debt in line with it. The public entry points end in one private routine, which
 * reads the settlement, finds the payee's charge list and link field, and then leaves, updates,
 * removes or creates the deduction. The debt is taken from the settlement as stored, so its
 * figures must be written before the call. The settlement's link is what lets a later call find
 * the same charge again.
 */
#include "settlements/SettlementBalance.h"

#include "http/HttpError.h"
#include "records/KindRegistry.h"
#include "records/KindRules.h"
#include "records/RecordQuery.h"
#include "records/RecordStore.h"
#include "settlements/DriverPayValues.h"
#include "settlements/SettlementKindRules.h"

#include <cmath>

namespace localserver {

using namespace driverpay;

namespace {

// An unset account can be stored as null, an empty text or a zero in either form, so 0 and "0"
// count as unnamed while "57" is named.
bool settlementBalanceNamed(const nlohmann::json &value)
{
    return !value.is_null() && value != "" && value != 0 && value != "0";
}

// The QuickBooks settings of a company; an empty object when it has none.
nlohmann::json settlementBalanceProvider(
    RecordStore &store, const ListContext &context, const std::string &tenant, std::int64_t company)
{
    const RecordKind *kind = store.kinds().find("quickbooks-providers");
    if (!kind || !company)
        return nlohmann::json::object();
    // The query fetches ids only; the first of those records that can be read in full is the
    // answer.
    ListRequest request;
    request.fields = { "id" };
    request.skipCount = true;
    request.search = { { "companyId", { { "$eq", company } } } };
    const ListScope providers { kind, tenant, {}, 0 };
    for (const nlohmann::json &row : queryRows(store, providers, request, context))
        if (const auto provider = store.read(providers, number(row, "id"), context))
            return *provider;
    return nlohmann::json::object();
}

} // namespace

nlohmann::json SettlementBalance::accountOf(
    const nlohmann::json &provider, const nlohmann::json &settlement, const std::string &driverType)
{
    // value() throws on JSON that is not an object, so such settings are answered with null first.
    if (!provider.is_object())
        return nullptr;
    const auto named = [&](const char *key) {
        const nlohmann::json value = provider.value(key, nlohmann::json());
        return settlementBalanceNamed(value) ? value : nlohmann::json();
    };
    // The payee is told by which id is set, the carrier before the staff user; with neither, the
    // settlement is taken for a driver's.
    if (number(settlement, "carrierId"))
        return named("paycheckAccountId");
    if (number(settlement, "UserID"))
        return named("paycheckAccountIdStaff");
    // driverType is the type on the driver's own record, not the settlement's "type". With "Owner"
    // and an owner account of "0", the lookup falls through to "paycheckAccountId", the same key
    // carriers use.
    const char *variant = driverType == "Owner" ? "paycheckOwnerAccountId"
        : driverType == "Lease"                 ? "paycheckLeaseAccountId"
                                                : nullptr;
    if (variant)
        if (nlohmann::json chosen = named(variant); !chosen.is_null())
            return chosen;
    return named("paycheckAccountId");
}

void SettlementBalance::carry(RecordStore &store, const ListContext &context, const std::string &tenant,
    std::int64_t id, const ChangeAuthor &author)
{
    carry(store, context, tenant, id, &author, false);
}

void SettlementBalance::carry(
    RecordStore &store, const ListContext &context, const std::string &tenant, std::int64_t id)
{
    carry(store, context, tenant, id, nullptr, false);
}

void SettlementBalance::carryCorrected(RecordStore &store, const ListContext &context,
    const std::string &tenant, std::int64_t id, const ChangeAuthor &author)
{
    carry(store, context, tenant, id, &author, true);
}

// Four cases follow from whether a charge is already carried and whether the settlement owes: both
// updates its rate, carried only removes it, owing only creates it, neither does nothing. Calling
// again with an unchanged total writes nothing.
void SettlementBalance::carry(RecordStore &store, const ListContext &context, const std::string &tenant,
    std::int64_t id, const ChangeAuthor *author, bool corrected)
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
    // The charge's link is spelled "settlementID" for drivers and staff but "settlementId" for
    // carriers; the wrong spelling would hide that another settlement took the charge.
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
    // A settlement without a payee, or whose charge kind is not registered, has nowhere to book a
    // balance.
    if (!link || !charges.kind)
        return;

    // The balance is the service's booking, past the charge's own rights
    // and locks; the settlement's link is one of its figures.
    WriteOptions booking = bookingOf(author, *charges.kind, {},
        { "type", "date", "rate", "companyId", "description", "accountId", "ownerCharge", "carrierId" });
    booking.skip = { KindRule::Rights, KindRule::Locks };
    const WriteOptions linking
        = author ? SettlementKindRules::correcting(*author, *settlements.kind) : WriteOptions {};
    const std::int64_t held = number(*s, link);
    // A link to a charge that can no longer be read counts as nothing carried, so a debt is booked
    // anew and the link overwritten.
    const auto carried = held ? store.read(charges, held, context) : std::nullopt;
    const bool owes = inDebt(*s);
    nlohmann::json deduction = carriedDeduction(*s, id, context.today);
    if (carried) {
        // Amounts are compared in whole cents, so 150.25 equals a rate that differs only by
        // floating-point noise: both give 15025.
        const double amount = real(*carried, "rate", 0);
        const bool same
            = owes && std::llround(amount * 100) == std::llround(real(deduction, "rate", 0) * 100);
        // This comes before the check on who took the charge, so a recount that leaves the balance
        // as it was passes even after the next settlement paid it.
        if (same)
            return;
        const std::int64_t takenBy = number(*carried, paidBy);
        if (takenBy && takenBy != id)
            throw HttpError(409,
                "The balance of settlement " + std::to_string(id) + " was carried to settlement "
                    + std::to_string(takenBy) + ", which paid it: delete settlement "
                    + std::to_string(takenBy) + " first.");
        if (owes) {
            // The charge keeps its id, so the link stays valid. A debt going from 200 to 150 only
            // changes the rate, and no "balanceCorrection" is written.
            store.update(charges, held, { { "rate", deduction["rate"] } }, context, booking);
            return;
        }
        store.remove(charges, held, booking);
        nlohmann::json withdrawn = { { link, nullptr } };
        if (corrected)
            withdrawn["balanceCorrection"] = { { "withdrawn", amount } };
        store.update(settlements, id, withdrawn, context, linking);
        return;
    }
    if (!owes)
        return;
    // Adds what marks the payee on the charge itself: "ownerCharge" for a driver, "carrierId" for
    // a carrier. A staff user's charge needs neither, its scope names the user.
    deduction.update(payee);
    std::string driverType;
    if (driver)
        if (const auto record = store.read({ &kinds.get("drivers"), tenant, {}, 0 }, driver, context))
            driverType = text(*record, "type");
    const nlohmann::json account = accountOf(
        settlementBalanceProvider(store, context, tenant, number(*s, "invoicingCompanyId")), *s, driverType);
    if (!account.is_null())
        deduction["accountId"] = account;
    // The charge is created first because its id is the link. Without the link, the next call
    // would find nothing carried and book a second deduction.
    const std::int64_t charge = store.create(charges, deduction, context, booking);
    nlohmann::json linked = { { link, charge } };
    if (corrected)
        linked["balanceCorrection"] = { { "carried", deduction["rate"] } };
    store.update(settlements, id, linked, context, linking);
}

} // namespace localserver
