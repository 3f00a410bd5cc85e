#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a customer, on every write of one (its page, bulk writes,
// imports):
// - rights: "blacklisted" needs Customer Blacklist, "creditLimit" Customers:
//   Edit credit limit (403);
// - values: a name, and billing method, billing type, payment terms and
//   credit rating among their keys (CustomerRoutes::check, 400); its
//   balances are the service's own and left as they are.
class CustomerKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
