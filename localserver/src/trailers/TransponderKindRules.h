#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a transponder, on every write of one:
// - values: a number of up to 16 of A-Z, 0-9, "." and "-" (given on a
//   create), a provider of the seven keys (400); a number another of the
//   company's transponders has is refused (409).
class TransponderKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
