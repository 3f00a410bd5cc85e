#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of an insurance claim, on every write of one (its page, bulk
// writes):
// - values: a "status" of Open, Close and Pending, a "type" of None, Cargo,
//   Liability, PhysicalDamage and Occupational, amounts of 0 or more (400).
class ClaimKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
