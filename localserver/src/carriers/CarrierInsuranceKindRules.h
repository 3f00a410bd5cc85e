#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a carrier's insurance policy ("carrier-insurance"), on every
// write of one:
// - values: a "type" of Cargo, Liability or CompanyWorkers (given on a
//   create), a date or null, an amount that is a number (400).
class CarrierInsuranceKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
