#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of an express code, on every write of one (its page, bulk
// writes, imports):
// - values: a "providerId" that names no express-code provider of the
//   company is refused (400); a new code of a Relay provider needs a
//   "stopId" of its "orderId" (400) and is Active from the start.
class ExpressCodeKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
