#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a trailer's inspection ("inspections" under trailers), on
// every write of one (its form, its JSON save, the bulk writes):
// - values: a reefer unit's periodic inspection ("RUPMS") is of a reefer
//   trailer (type "R") only (400); a type the inspection holds already
//   passes as held.
class TrailerInspectionKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
