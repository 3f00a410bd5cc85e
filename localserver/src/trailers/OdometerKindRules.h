#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a truck's odometer reading ("odometers" under trucks), on
// every write of one:
// - values: a date-time (given on a create), an odometer of 0 or more,
//   comments of up to 255 (400);
// - the truck is the path's: a "truckId" in the body is left out.
class OdometerKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
