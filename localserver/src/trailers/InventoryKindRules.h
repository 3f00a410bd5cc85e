#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a driver's or a truck's inventory item ("inventory" under
// drivers and trucks), on every write of one:
// - values: a date and a name of up to 40 characters (given on a create), a
//   quantity of 0 to 9,999,999, comments of up to 100 (400);
// - the owner is the path's: a "driverId" or "truckId" in the body is left out.
class InventoryKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
