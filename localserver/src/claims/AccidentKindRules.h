#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of an accident, on every write of one (its page, bulk writes):
// - values: a "status" of Open, Pending and Close, a "damagesCost" of 0 or
//   more, a "claimantId" or "padaCompanyId" that names a vendor and a
//   "locationId" or "towingLocationId" that names a location of the company
//   (0 for none) (400).
class AccidentKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
