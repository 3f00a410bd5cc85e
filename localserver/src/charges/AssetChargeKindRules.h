#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a truck's and a trailer's charges and recurring charges
// ("charges" and "recurring-charges" under trucks and trailers), on every
// write of one (their tabs, the bulk writes, the booking of what is due):
// - values: a charge is its own asset's; a body that names another truck or
//   trailer is refused (400), and a truck's charge names its truck.
class AssetChargeKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
