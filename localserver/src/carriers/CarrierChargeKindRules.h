#pragma once

#include "records/KindRules.h"

#include <nlohmann/json.hpp>

namespace localserver {

// The rules of a carrier's charge ("carrier-charges"), on every write of
// one:
// - values: a "type" that is a key (None, Deduction, Reimbursement,
//   Earnings) or its number, stored as the key; an expense account that is
//   the company's and belongs to the charge's invoicing company (400); the
//   links to settlements are the pay runs' to set and left as they are;
// - locks: a charge in a settlement keeps what the settlement counted and
//   is not deleted (409, SettlementHold); one a negative settlement carries
//   is neither changed nor deleted (409).
class CarrierChargeKindRules : public KindRules
{
public:
    // A pay run books its settlements on the charges it pays (and its
    // carried deduction on the settlement it follows).
    static WriteOptions posting(const ChangeAuthor &author);

    void check(KindWrite &write) override;

    // Turns a charge's "type" number into its key; 400 for another value.
    static void normaliseChargeType(nlohmann::json &body);
};

} // namespace localserver
