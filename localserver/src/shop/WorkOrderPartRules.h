#pragma once

#include "records/KindRules.h"

namespace localserver {

// The part lines of a work order ("work-order-parts"), on every road that
// writes one (the work order window's line paths, the order's save with its
// lines, a plain or bulk write of the kind):
// - a line keeps its order, part and serial number; a unit with a serial
//   number is used one at a time; quantities are above 0, money 0 or more;
// - its units come from the order's warehouse, which must hold them (400);
// - its price is the highest the part was bought at unless an approver
//   sets another, and only an approver changes its prices; a user without
//   that right keeps sale price and amount as the margin and the quantity
//   make them (403);
// - a work order exported to QuickBooks keeps its totals: its lines are
//   neither added, removed nor repriced, their quantities stay (409); those
//   of an approved order change so only with the approver's right (403);
// - an order keeps at least one line (409);
// - the part log follows the lines of the order.
class WorkOrderPartRules : public KindRules
{
public:
    void check(KindWrite &write) override;
    void stored(const KindWrite &write) override;
};

} // namespace localserver
