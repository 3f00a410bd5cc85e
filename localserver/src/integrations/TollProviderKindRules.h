#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of the tenant's toll pass accounts ("toll-providers"), on every
// road that writes one (Preferences' save, a bulk write):
// - "provider" a key name (EZPass, IPass, Bestpass, Ktag, Expresstoll,
//   PrePass), "name" required, "accountNumber" required for PrePass and
//   Bestpass (400);
// - a new account's "startDate" is required and not before the same day two
//   months back (TollProviderRoutes::earliestStartDate) (400);
// - the provider, the start date and the login of a saved account cannot
//   change (409).
class TollProviderKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
