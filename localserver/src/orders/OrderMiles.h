#pragma once

#include "records/RecordStore.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace localserver {

// The loaded and empty miles the service keeps on an order, one figure for
// every screen: once the order has movements, theirs (its loaded and its
// empty moves); before, the route planned for it in the dispatch window;
// else the road miles the company's map gives from stop to stop, and from
// the order's start point to its first stop.
class OrderMiles
{
public:
    struct Miles
    {
        double loaded = 0;
        double empty = 0;
    };

    static Miles of(RecordStore &store, const ListScope &orders, std::int64_t orderId, const ListContext &context);
    // Computes them and keeps them on the order ("loadedMiles", "emptyMiles").
    static void update(RecordStore &store, const ListScope &orders, std::int64_t orderId, const ListContext &context);
    // The company's map settings (provider, routing type, ...); empty when it has none.
    static nlohmann::json mapSettings(RecordStore &store, const std::string &tenantId, const ListContext &context);
};

} // namespace localserver
