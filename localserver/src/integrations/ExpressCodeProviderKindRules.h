#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of the company's express-code accounts, on every write of one
// (Preferences' save, bulk writes):
// - values: a "companyId" that names no company of the tenant is refused
//   (400, "\"companyId\" must name a company."); a Relay account needs one,
//   since Relay issues lumper codes for an invoicing company (400).
class ExpressCodeProviderKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
