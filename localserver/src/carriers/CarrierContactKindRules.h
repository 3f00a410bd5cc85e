#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a carrier's contact ("carrier-contacts"), on every write of
// one:
// - values: a name that is not blank (400);
// - once stored: a primary contact makes the carrier's other contacts not
//   primary (one primary contact a carrier).
class CarrierContactKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
    void stored(const KindWrite &write) override;
};

} // namespace localserver
