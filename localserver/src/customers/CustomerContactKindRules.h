#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a customer's contact ("contacts" under customers), on every
// write of one (its tab, the bulk writes):
// - values: a name that is not blank (given on a create; 400);
// - keys: the contact is the customer's of the path: a "customerId" naming
//   another is refused (400), and the path's is stored.
class CustomerContactKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
