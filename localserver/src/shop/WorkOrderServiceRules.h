#pragma once

#include "records/KindRules.h"

namespace localserver {

// The service lines of a work order ("work-order-services"), on every road
// that writes one:
// - a line keeps its order and its service; quantities are above 0, money
//   0 or more, a description at most 1024 characters (400);
// - its price is the service's unless an approver sets another, and only an
//   approver changes it; a user without that right keeps the amount as
//   price and quantity make it (403);
// - a work order exported to QuickBooks keeps its totals: its lines are
//   neither added, removed nor repriced, their quantities stay (409); those
//   of an approved order change so only with the approver's right (403);
// - an order keeps at least one line (409);
// - the order's figures are counted again once a line is stored.
class WorkOrderServiceRules : public KindRules
{
public:
    void check(KindWrite &write) override;
    void stored(const KindWrite &write) override;
};

} // namespace localserver
