#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a day of a location's open hours ("location-open-hours",
// written with the location), on every write of one:
// - values: a "weekDay" of the seven, at most once a location, and
//   "openTime" and "closeTime" as HH:mm (400).
class LocationOpenHoursKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
