#include "records/KindRulesSetup.h"

#include "records/RecordStore.h"

// The rules of each group of kinds, one include block per group.
// Orders and what they hold.
#include "orders/MovementKindRules.h"
#include "orders/OrderChargeKindRules.h"
#include "orders/OrderKindRules.h"
#include "orders/StopKindRules.h"

// Customers.
#include "customers/CustomerKindRules.h"

// The shop's kinds.
#include "shop/PartCrossReferenceRules.h"
#include "shop/PartRules.h"
#include "shop/ServiceRules.h"
#include "shop/StockOrderPartRules.h"
#include "shop/TransitionOrderPartRules.h"
#include "shop/TransitionOrderRules.h"
#include "shop/WorkOrderMechanicRules.h"
#include "shop/WorkOrderPartRules.h"
#include "shop/WorkOrderRules.h"
#include "shop/WorkOrderServiceRules.h"

// The company's accounts with outside services.

// The program's usage counters.
#include "sinks/UsageKindRules.h"

#include <memory>

namespace localserver {

void KindRulesSetup::addTo(RecordStore &store)
{
    KindRulesRegistry &rules = store.rules();
    // Orders and what they hold.
    rules.add("orders", std::make_unique<OrderKindRules>());
    rules.add("orders/charges", std::make_unique<OrderChargeKindRules>());
    rules.add("orders/movements", std::make_unique<MovementKindRules>());
    rules.add("orders/stops", std::make_unique<StopKindRules>());

    // Customers.
    rules.add("customers", std::make_unique<CustomerKindRules>());

    // The shop's kinds.
    rules.add("work-orders", std::make_unique<WorkOrderRules>());
    rules.add("work-order-parts", std::make_unique<WorkOrderPartRules>());
    rules.add("work-order-services", std::make_unique<WorkOrderServiceRules>());
    rules.add("work-order-service-mechanics", std::make_unique<WorkOrderMechanicRules>());
    rules.add("services", std::make_unique<ServiceRules>());
    rules.add("parts", std::make_unique<PartRules>());
    rules.add("part-cross-references", std::make_unique<PartCrossReferenceRules>());
    rules.add("stock-order-parts", std::make_unique<StockOrderPartRules>());
    rules.add("transition-orders", std::make_unique<TransitionOrderRules>());
    rules.add("transition-order-parts", std::make_unique<TransitionOrderPartRules>());

    // The company's accounts with outside services.

    // The program's usage counters.
    rules.add("main/analytics", std::make_unique<UsageKindRules>());

    (void)rules;
}

} // namespace localserver
