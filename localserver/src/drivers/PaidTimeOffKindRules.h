#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a driver's paid time off ("pto" under drivers), on every
// write of one (the driver page, the bulk writes):
// - values: its first and last day are dates, both required, the last not
//   before the first (400); its comments are text of at most 255
//   characters (400); it is its own driver's;
// - the service's: who wrote it ("userName", "userId", "userType"), the
//   author's, whatever a body names.
class PaidTimeOffKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
