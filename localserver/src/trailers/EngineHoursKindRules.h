#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a reefer trailer's engine-hour reading ("engine-hours" under
// trailers), on every write of one (its tab, the bulk writes):
// - locks: only a reefer trailer (type "R") keeps engine hours (409);
// - values: a date-time (given on a create) and engine hours of 0 or more (400);
// - the trailer is the path's: a "trailerId" in the body is left out.
class EngineHoursKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
