#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a stock order's head ("stock-orders"), on every write of one
// (its page, the bulk writes):
// - values: "date" a date and time (given on a create), "invoiceNumber" a
//   text, "vendorId" a vendor and, on a create, "warehouseId" a warehouse
//   of the company (400);
// - locks: the warehouse of a stored order stays: its parts, serial units
//   too, were received there (409).
class StockOrderRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
