#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a violation of a roadside inspection ("violations" under
// inspections), on every write of one:
// - values: a "unit" of 1 (truck), 2 (trailer) or D (driver), and what was
//   discovered, not blank (given on a create) (400).
class ViolationKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
