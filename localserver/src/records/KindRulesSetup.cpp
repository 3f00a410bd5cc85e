#include "records/KindRulesSetup.h"

#include "records/RecordStore.h"

// The rules of each group of kinds, one include block per group.
// Orders and what they hold.
#include "orders/MovementKindRules.h"
#include "orders/OrderChargeKindRules.h"
#include "orders/OrderKindRules.h"

// Customers.
#include "customers/CustomerKindRules.h"

// The shop's kinds.

// The company's accounts with outside services.

#include <memory>

namespace localserver {

void KindRulesSetup::addTo(RecordStore &store)
{
    KindRulesRegistry &rules = store.rules();
    // Orders and what they hold.
    rules.add("orders", std::make_unique<OrderKindRules>());
    rules.add("orders/charges", std::make_unique<OrderChargeKindRules>());
    rules.add("orders/movements", std::make_unique<MovementKindRules>());

    // Customers.
    rules.add("customers", std::make_unique<CustomerKindRules>());

    // The shop's kinds.

    // The company's accounts with outside services.

    (void)rules;
}

} // namespace localserver
