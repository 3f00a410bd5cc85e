#pragma once

#include "records/ListEngine.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace localserver {

class RecordStore;
struct KindWrite;

// A work order's figures as its lines make them: the subtotal is what its
// part and service lines amount to, the tax total the order's tax rate of
// its parts (tax is charged on parts only) when it is taxable, else 0. The
// service counts them on every write of the order or of a line; a client
// sends them back as it read them or as its lines make them, and any other
// value is refused.
struct WorkOrderTotals
{
    double subtotal = 0;
    double taxTotal = 0;

    // The figures of the order's stored lines, taxed as given.
    static WorkOrderTotals of(RecordStore &store, const std::string &tenantId, const ListContext &context,
        std::int64_t orderId, bool taxable, double taxPercent);
    // The figures of the order a write leaves (its taxable flag and tax
    // rate as written), its stored lines counted (none for a new order).
    static WorkOrderTotals ofWrite(const KindWrite &write);
    // 400 naming the member unless each figure the body names is `counted`'s,
    // or `stored`'s (the order as it was read; null for a new order).
    void requireSent(const nlohmann::json &body, const nlohmann::json &stored) const;
    // The figures as the order stores them.
    nlohmann::json fields() const;
    // Counts the order's figures again after a change of its lines and
    // stores them (the service's own write).
    static void recount(
        RecordStore &store, const std::string &tenantId, const ListContext &context, std::int64_t orderId);
};

} // namespace localserver
