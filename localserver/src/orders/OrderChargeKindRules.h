#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of an order's charge, on every write of one (its tab, the TONU
// action, clearing an order, imports):
// - values: a "type" that is no key of an accessorial charge (a new charge
//   needs one), a Detention or Lumper charge whose rate is not above 0, or a
//   "quantity" that is not a whole number from 1 to 9999999 is refused (400);
// - figures: the order's totals follow its charges (OrderTotals).
class OrderChargeKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
    void stored(const KindWrite &write) override;
};

} // namespace localserver
