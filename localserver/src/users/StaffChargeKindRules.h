#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a staff user's charges and recurring charges ("charges" and
// "recurring-charges" under users), on every write of one (the user's tabs,
// the bulk writes, the pay runs):
// - values: a charge is its own user's; a body that names another user is
//   refused (400);
// - locks: a charge a settlement pays keeps what the settlement counted
//   and is not deleted (409, SettlementHold); one that carries a negative
//   settlement's debt is neither changed nor deleted (409); the links to settlements are the pay runs' and the
//   correction's, so a new charge carries one only from the post
//   (SettlementKindRules::posting()).
class StaffChargeKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;
};

} // namespace localserver
