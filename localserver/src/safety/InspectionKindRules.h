#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a roadside inspection ("inspections"), on every write of one:
// - values: its status, court result, level, source and DataQ status among
//   their keys, a state code, an amount of 0 or more, and the driver, truck,
//   trailer, company, defender (a vendor), accident and the system users who
//   received and verified it of the company (400).
class InspectionKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
