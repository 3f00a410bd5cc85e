#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of the company's money codes ("charges-codes" and
// "wire-codes"), on every write of one (its page, bulk writes):
// - values: a name (given on a create), an account that is one of the
//   company's active accounts, "users" as a list of {"id"} of the company's
//   system users, "moveStatuses" as a list of 1, 2 and 3, and a charge
//   code's "type" of None, Deduction, Reimbursement and Earnings (400).
class CodeKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
