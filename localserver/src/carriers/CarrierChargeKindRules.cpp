/*
 * Guards writes to a carrier's charges and lets pay runs past part of that guard. check() applies
 * the settlement hold first, then the lock, rights and value rules as far as the write runs them.
 * posting() builds the write options with which a pay run skips the lock and rights rules, while
 * the value rules still apply.
 */
#include "carriers/CarrierChargeKindRules.h"

#include "http/HttpError.h"
#include "records/KindRegistry.h"
#include "records/RecordStore.h"
#include "settlements/SettlementHold.h"

#include <array>
#include <string_view>

namespace localserver {
namespace {

constexpr std::array<std::string_view, 4> carrierChargeTypes { "None", "Deduction", "Reimbursement",
    "Earnings" };

// Gives 0 for null, text and other non-integers; the callers take 0 as "no reference".
std::int64_t carrierChargeIdOf(const nlohmann::json &value)
{
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_number_unsigned())
        return std::int64_t(value.get<std::uint64_t>());
    return 0;
}

} // namespace

// Skipping Rights matters because check() would otherwise erase the "settlementId" the run is
// setting.
WriteOptions CarrierChargeKindRules::posting(const ChangeAuthor &author)
{
    // The run links the charges it pays and marks them paid.
    return { &author, { KindRule::Rights, KindRule::Locks }, {}, { "settlementId", "settlementSkipped" } };
}

void CarrierChargeKindRules::check(KindWrite &write)
{
    SettlementHold::check(write);
    // What a settlement pays keeps what it counted (SettlementHold, above);
    // a charge that carries a negative settlement's rest stays whole.
    if (write.runs(KindRule::Locks) && !write.creating() && write.stored.is_object()
        && carrierChargeIdOf(write.stored.value("negativeSettlementId", nlohmann::json()))) {
        // A removal counts as a change by itself. An update counts once it changes a member
        // besides the id and the two settlement members, so sending the same values back passes.
        bool changes = write.removing();
        for (const auto &[key, value] : write.body.items())
            changes = changes || (key != "id" && key != "settlementId" && key != "settlementSkipped" && write.changes(key));
        if (changes)
            throw HttpError(409, "The charge belongs to a settlement and can not be changed.");
    }
    if (write.removing())
        return;
    nlohmann::json &body = write.body;
    // The links are dropped from the body rather than refused, so a client may send a whole record
    // back without touching them.
    if (write.runs(KindRule::Rights)) {
        body.erase("settlementId");
        body.erase("negativeSettlementId");
    }
    if (!write.runs(KindRule::Values))
        return;
    normaliseChargeType(body);
    const std::int64_t accountId = carrierChargeIdOf(write.valueOf("accountId"));
    if (!accountId)
        return;
    // The account is read within the write's own tenant, so an id from another tenant is answered
    // like one that does not exist.
    const RecordKind *accounts = write.store.kinds().find("accounts");
    const auto account
        = accounts ? write.store.read({ accounts, write.scope.tenantId, {}, 0 }, accountId, write.context)
                   : std::nullopt;
    if (!account)
        throw HttpError::badRequest("No accounts record " + std::to_string(accountId) + ".");
    const std::int64_t companyId = carrierChargeIdOf(write.valueOf("companyId"));
    const std::int64_t owner = carrierChargeIdOf(account->value("companyId", nlohmann::json()));
    // An id of 0 on either side passes: an account without a company fits a charge of any company.
    if (companyId && owner && companyId != owner)
        throw HttpError::badRequest("The expense account belongs to another invoicing company.");
}

// Number 2 becomes "Reimbursement"; 4, -1, null, "2" and "deduction" are refused, and an absent
// type is left alone. The bound 4 must follow the size of the key array, whose order gives the
// numbers.
void CarrierChargeKindRules::normaliseChargeType(nlohmann::json &body)
{
    const auto it = body.find("type");
    if (it == body.end())
        return;
    if (it->is_number_integer() && it->get<std::int64_t>() >= 0 && it->get<std::int64_t>() < 4) {
        *it = std::string(carrierChargeTypes[std::size_t(it->get<std::int64_t>())]);
        return;
    }
    bool known = false;
    if (it->is_string())
        for (std::string_view key : carrierChargeTypes)
            known = known || it->get<std::string>() == key;
    if (!known)
        throw HttpError::badRequest(
            "\"type\" must be None, Deduction, Reimbursement or Earnings, or its number 0 to 3.");
}

} // namespace localserver
