/*
 * Builds the member lists that describe a work order's part and service lines in a request body.
 * Most members borrow the shape of the stored field they fill.
 */
#include "shop/WorkOrderLineBodies.h"

namespace localserver {

// All members are optional, so the list checks the form of what is sent, not that a line is
// complete.
std::vector<BodyMember> workOrderPartLine()
{
    using namespace body;
    return { optional("partId", id("parts")),
        optional("serialNumber", field("work-order-parts.serialNumber")),
        optional("quantity", field("work-order-parts.quantity")),
        optional("price", field("work-order-parts.price")),
        optional("salePrice", field("work-order-parts.salePrice")),
        optional("amount", field("work-order-parts.amount")), optional("workOrderId", text(32).orText()) };
}

std::vector<BodyMember> workOrderServiceLine()
{
    using namespace body;
    // The mechanics are a list of objects, with 1000 as its limit, and a mechanic's id may be
    // null.
    return { optional("serviceId", id("services")),
        optional("description", field("work-order-services.description")),
        optional("quantity", field("work-order-services.quantity")),
        optional("price", field("work-order-services.price")),
        optional("salePrice", field("work-order-services.salePrice")),
        optional("amount", field("work-order-services.amount")),
        optional("mechanics", objects({ optional("mechanicId", id("users").orNull()) }, 1000)),
        optional("workOrderId", text(32).orText()) };
}

} // namespace localserver
