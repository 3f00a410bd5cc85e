#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of an order's charge, on every write of one (its tab, the TONU
// action, clearing an order, imports): the order's totals follow its
// charges (OrderTotals).
class OrderChargeKindRules : public KindRules
{
public:
    void stored(const KindWrite &write) override;
};

} // namespace localserver
