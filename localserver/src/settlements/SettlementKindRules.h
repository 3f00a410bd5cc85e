#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a stored settlement, on every write of one (its page, the
// bulk writes, the pay runs, the correction of its items):
// - a settlement is made only by the post of its pay run (posting()): no
//   other write creates one (403);
// - its figures (paycheck, totals, miles, charge and item sums), its payee,
//   its pay run's facts and the payee's bank account and routing number are
//   the service's: they change only by the post and by the correction of
//   its items (correcting()), save a staff settlement's paycheck and total,
//   which its page edits (403 for any other write that changes one);
// - values: "date" is never emptied (400);
// - its deletion releases every item it holds, or is refused with its
//   reason (SettlementRelease).
class SettlementKindRules : public KindRules
{
public:
    static constexpr const char *postAction = "settlement-post";
    static constexpr const char *correctAction = "settlement-correct";

    // The pay run's post of a settlement and its movement rows (records of
    // `kind`): the service's fields, the figures the run counts (a
    // settlement's paycheck and total) and what the road `fills` itself
    // (bookingOf()). What the post copies from its request (its date, whom
    // it pays) is the caller's write.
    static WriteOptions posting(
        const ChangeAuthor &author, const RecordKind &kind, std::vector<std::string_view> fills = {});
    // The settlement page's correction of its items, and the figures it
    // recounts: the service's fields and the figures, as the post books them.
    static WriteOptions correcting(const ChangeAuthor &author, const RecordKind &kind);
    // Whether a write is one of the two roads that write a settlement's figures.
    static bool figuresRoad(const KindWrite &write);

    void check(KindWrite &write) override;
};

// The rows a settlement keeps of the movements it pays ("settlement-movements"):
// written by the post and the correction of a settlement alone (403 for any
// other write: a plain or bulk one, a delete, another road of the service's),
// with the sentence of a kind that declares nothing writable.
class SettlementMovementKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
