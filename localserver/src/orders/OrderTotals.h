#pragma once

#include "records/RecordStore.h"

#include <cstdint>

namespace localserver {

// The money and the names the lists show of an order, kept with the order
// whoever made it (its window, a tender, a load-board booking) and after
// every write of its rate or its charges: the customer's accessorials
// ("accessorialsTotal", the charges billed to the customer), the total
// ("orderTotal" and "totalRate", the rate and the accessorials), the
// invoicing company's name, the short dispatch and external notes and,
// where the order names no sales people yet, the bill customer's.
class OrderTotals
{
public:
    static void update(
        RecordStore &store, const ListScope &orders, std::int64_t orderId, const ListContext &context);
    // The names of the sales people of the customer `customerId` ("Cora
    // Coordinator, Mia Manager"), as an order billed to it without sales
    // people of its own holds them; null when it has none.
    static nlohmann::json customerSalesNames(RecordStore &store, const ListScope &orders,
        std::int64_t customerId, const ListContext &context);
};

} // namespace localserver
