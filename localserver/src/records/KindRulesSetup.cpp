#include "records/KindRulesSetup.h"

#include "records/RecordStore.h"

// The rules of each group of kinds, one include block per group.
// Orders and what they hold.

// Customers.

// The shop's kinds.

// The company's accounts with outside services.

#include <memory>

namespace localserver {

void KindRulesSetup::addTo(RecordStore &store)
{
    KindRulesRegistry &rules = store.rules();
    // Orders and what they hold.

    // Customers.

    // The shop's kinds.

    // The company's accounts with outside services.

    (void)rules;
}

} // namespace localserver
