#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of an account of the chart of accounts, on every write of one
// (its page, bulk writes, imports):
// - values: an "accountClass" of the chart (None, Asset, Equity, Expense,
//   Liability, Revenue; none is None), an "accountType" of that class, and a
//   "parentId" that names another account of the same invoicing company
//   (400).
class AccountKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
