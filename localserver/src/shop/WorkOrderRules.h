#pragma once

#include "records/KindRules.h"

namespace localserver {

// Work orders ("work-orders"), on every road that writes one (the work
// order window's save and its total and warehouse paths, a plain or bulk
// write of the kind):
// - comments take at most 1000 characters, the invoice number 25 (400);
// - only an approver approves an order, changes its approval or whether it
//   is taxable, and changes the totals of an approved order (403);
// - an order exported to QuickBooks keeps its totals and its warehouse,
//   and is not deleted (409); an approved one is deleted by an approver
//   only (403);
// - an order whose warehouse changes has no part lines left: they took
//   their units from the old one (409);
// - the part log follows the order's date, and forgets the order with it.
class WorkOrderRules : public KindRules
{
public:
    void check(KindWrite &write) override;
    void stored(const KindWrite &write) override;
};

} // namespace localserver
