#pragma once

#include "records/ListEngine.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace localserver {

class RecordStore;
struct KindWrite;

// An order whose legs a settlement holds has been paid for its trip: no
// road undoes that trip while the settlement holds them, so that the order
// is never paid again for it. Rolling it back before its delivery, marking
// it TONU, clearing or voiding it, and moving an LTL load onto or off it
// (or moving it, as such a load, onto or off another order) are refused
// (409) naming the settlement, on every road that writes the order
// (check(), run by the order's rules). Rolling back its invoice or its
// completion leaves the trip and its pay as they were, and passes.
class OrderPaidTrip
{
public:
    struct Leg
    {
        std::int64_t settlement = 0; // 0: no leg of the order is held
        std::int64_t movement = 0;
    };

    // The first leg of the order a settlement holds, with that settlement.
    static Leg heldLeg(
        RecordStore &store, const std::string &tenantId, std::int64_t orderId, const ListContext &context);
    // 409 while a settlement holds a leg of the order: "<the order> cannot be <doing>".
    static void require(RecordStore &store, const ListScope &orders, std::int64_t orderId,
        const ListContext &context, std::string_view doing);
    // The order's rule, on every write of an order under its locks.
    static void check(const KindWrite &write);
};

} // namespace localserver
