#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a warehouse, on every write of one:
// - values: "locationId" names a location of the company flagged
//   "warehouse", "margin" is a number from 0 to 100 (400).
class WarehouseKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
