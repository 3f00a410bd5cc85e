#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace localserver {

class RecordStore;
struct ChangeAuthor;
struct ListContext;

// The balance a stored settlement carries to its payee's next settlement,
// kept as its figures are: the post and every correction call it once the
// settlement is counted.
// - a total below 0 is a debt of the payee: one deduction of that much
//   (carriedDeduction), with the payee's charges (a driver's or his owner's,
//   a carrier's, a staff user's), linked to the settlement
//   ("negativeDriverChargeId", "negativeCarrierChargeId",
//   "negativeUserChargeId"), and its amount follows the total;
// - a total of 0 or more carries nothing: a balance carried before goes,
//   and is offered to no run again;
// - a balance the payee's next settlement took is that settlement's: a
//   correction that would change it is refused (409), naming it.
// The deduction is booked on the account its settlement's pay check is
// booked on in the company's QuickBooks settings (accountOf), so that the
// next settlement's bill names an account for every line: the charge is
// the service's and no page edits it.
class SettlementBalance
{
public:
    // The account of a balance carried from `settlement`: the pay-check
    // account of its payee's kind in `provider` (the company's QuickBooks
    // settings) – a carrier's, a staff user's, or a driver's by his type
    // (an owner operator's or a lease-purchase driver's own when set). Null
    // when the settings name none.
    static nlohmann::json accountOf(
        const nlohmann::json &provider, const nlohmann::json &settlement, const std::string &driverType);
    static void carry(RecordStore &store, const ListContext &context, const std::string &tenant,
        std::int64_t id, const ChangeAuthor &author);
    // The same for the service's own records (the demo's), written as it
    // seeds them: by no user, so in no change log.
    static void carry(
        RecordStore &store, const ListContext &context, const std::string &tenant, std::int64_t id);
    // The same after a correction of a stored settlement (its paycheck, its
    // total, an item added or removed), which the settlement remembers for
    // its statement ("balanceCorrection"): {"withdrawn": <the deduction it
    // had carried>} when it lifts the total to 0 or above, {"carried":
    // <the deduction>} when it carries a balance none carried before.
    static void carryCorrected(RecordStore &store, const ListContext &context, const std::string &tenant,
        std::int64_t id, const ChangeAuthor &author);

private:
    static void carry(RecordStore &store, const ListContext &context, const std::string &tenant,
        std::int64_t id, const ChangeAuthor *author, bool corrected);
};

} // namespace localserver
