#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a trailer's dimension record ("trailer-dimensions"), on
// every write of one (the trailer's page writes it with the trailer):
// - values: a "rearDoorType" that is empty, "Swing" or "RollUp" (400).
class TrailerDimensionKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
