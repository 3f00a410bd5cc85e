#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a truck's inspection ("inspections" under trucks), on every
// write of one:
// - values: a "type" that is empty or one of None, AI, PMI, QI, TreadWear
//   and OnTheRoad (400).
class TruckInspectionKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
