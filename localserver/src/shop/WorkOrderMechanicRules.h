#pragma once

#include "records/KindRules.h"

namespace localserver {

// Who did the work of a service line ("work-order-service-mechanics"), on
// every road that writes it (the technician picker of the work order window,
// the order's save, a plain or bulk write): a service line of the company
// and an active staff user of it (400).
class WorkOrderMechanicRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
