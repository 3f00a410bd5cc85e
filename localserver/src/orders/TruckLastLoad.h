#pragma once

#include "records/RecordStore.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>

namespace localserver {

// Where a truck's last load ends: of the truck's own legs of orders other
// than the one it is to start, not void and no quote, the one that ends last
// at or before a moment, where it ends (a split load hands the truck's part
// on before the order's delivery); an order of the truck without legs ends
// at its delivery once delivered, else its planned delivery (the higher
// order id of two that end together). A truck starts its next order there,
// at that time.
class TruckLastLoad
{
public:
    struct End
    {
        std::int64_t epochMs = 0;
        nlohmann::json order;
        // Where the leg or the order ends (0 when it names no place).
        std::int64_t locationId = 0;
    };

    static std::optional<End> before(RecordStore &store, const ListScope &orders, std::int64_t truckId,
        std::int64_t exceptOrderId, std::int64_t untilMs, const ListContext &context);
    // When a load ends and when it starts (its planned pickup), as stored on the order.
    static std::optional<std::int64_t> endOf(const nlohmann::json &order);
    static std::optional<std::int64_t> pickupOf(const nlohmann::json &order);
};

} // namespace localserver
