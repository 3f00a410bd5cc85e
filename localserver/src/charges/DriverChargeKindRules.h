#pragma once

#include "records/KindRules.h"

namespace localserver {

// The rules of a driver's charge ("charges" under drivers), on every write
// of one (its tab, its split, the bulk writes, the pay runs):
// - locks: a charge that carries a negative settlement's debt is not
//   changed (409); one that a settlement pays keeps what the settlement
//   counted and is not deleted (409, SettlementHold), and keeps its account
//   once QuickBooks lists it (409); the link to the settlement is the pay run's and the
//   correction's; a charge of a Completed order stays (409) and one of an
//   Invoiced order needs "Orders: Edit Final Data" (403).
class DriverChargeKindRules : public KindRules
{
public:
    static constexpr int orderEditFinalDataRight = 200;

    void check(KindWrite &write) override;
};

} // namespace localserver
