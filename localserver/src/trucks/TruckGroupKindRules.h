#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a truck group, on every write of one (its page, bulk
// writes):
// - values: a "highlightSetId" names one of the company's presets
//   ("highlight-sets"); empty text, null or 0 is the default; anything else
//   is refused (400).
class TruckGroupKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
