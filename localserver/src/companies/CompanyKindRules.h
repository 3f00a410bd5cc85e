#pragma once

#include "records/KindRules.h"

#include <cstdint>
#include <string>

namespace localserver {

class Database;

// The rules of the tenant's own companies, on every write of one:
// - values: "businessType" and "taxId" as a vendor's (400);
// - locks: the main company (the tenant's "CompanyID" setting) is neither
//   deactivated nor deleted (409 "Cannot deactivate main Company! ...").
class CompanyKindRules : public KindRules
{
public:
    static constexpr const char *mainCompanyMessage
        = "Cannot deactivate main Company! Please change it on the Preferences and then deactivate!";

    void check(KindWrite &write) override;

    // The id of the tenant's main company; 0 when the tenant names none.
    static std::int64_t mainCompany(Database &db, const std::string &tenantId);
};

} // namespace localserver
