#pragma once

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
class SettlementBalance
{
public:
    static void carry(RecordStore &store, const ListContext &context, const std::string &tenant,
        std::int64_t id, const ChangeAuthor &author);
    // The same for the service's own records (the demo's), written as it
    // seeds them: by no user, so in no change log.
    static void carry(RecordStore &store, const ListContext &context, const std::string &tenant,
        std::int64_t id);

private:
    static void carry(RecordStore &store, const ListContext &context, const std::string &tenant,
        std::int64_t id, const ChangeAuthor *author);
};

} // namespace localserver
