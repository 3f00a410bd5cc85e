#pragma once

#include "records/RecordStore.h"

#include <cstdint>

namespace localserver {

// What the lists show of an order's places, kept with the order: the
// shipper's and the consignee's name, city, state, zip and country (the
// orders list's "pickup..." and "delivery...", Order Planning's
// "shipper..."), their one-line addresses, the number of stops, and the
// stops' numbers in their order where a stop was given none. Written after
// every change of the order's places or stops, whoever made the order (its
// window, a tender, a load-board booking).
class OrderPlaces
{
public:
    static void update(
        RecordStore &store, const ListScope &orders, std::int64_t orderId, const ListContext &context);
};

} // namespace localserver
