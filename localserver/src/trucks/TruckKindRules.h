#pragma once

#include "records/KindRules.h"

#include <cstdint>

namespace localserver {

// The rules of a truck, on every write of one (its page, bulk writes,
// imports, the records that hand it a coordinator):
// - values: a "fuelType" of the known keys ("diesel", "gasoline", ...; empty
//   for none), a coordinator ("dispatcherId") that is one of the company's
//   users (400);
// - locks: with the company's "OrderTimeLocationContinuity" setting on, a
//   truck keeps a trailer an order in progress carries until the order is
//   delivered (409).
class TruckKindRules : public KindRules
{
public:
    void check(KindWrite &write) override;

    // The company's order in progress that carries the trailer; 0 when none.
    static std::int64_t inProgressOrderHolding(
        RecordStore &store, const std::string &tenantId, const ListContext &context, std::int64_t trailerId);
};

} // namespace localserver
