#pragma once

#include "records/RecordStore.h"

#include <cstdint>

namespace localserver {

// What the lists show of an order's places, kept with the order: the
// shipper's and the consignee's name, city, state, zip, country and time zone (the
// orders list's "pickup..." and "delivery...", Order Planning's
// "shipper..."), their one-line addresses, the number of stops, the
// stops' numbers in their order where a stop was given none, the actual
// pickup and delivery times of its shipper's and consignee's stops, and the
// unit number of its trailer and the name of its co-driver. Written after every
// change of the order's places, stops or assets, whoever made the order (its
// window, a tender, a load-board booking) or gave it its truck.
class OrderPlaces
{
public:
    static void update(
        RecordStore &store, const ListScope &orders, std::int64_t orderId, const ListContext &context);
};

} // namespace localserver
