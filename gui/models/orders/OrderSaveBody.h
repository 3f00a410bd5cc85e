#pragma once

#include "tools/http/HttpParams.h"

class OrderModel;

// The JSON body that stores an order: the members every save carries, then
// those that depend on the status, the user's rights, a carrier, a truck
// and on a quote turning into an order; a stored order (PUT) adds its blind
// shipment locations, a new one (POST) its author, status and type.
class OrderSaveBody
{
public:
    struct Rights
    {
        bool editGrossPay = false;  // may change the gross pay of a stored order
        bool editFinalData = false; // may change rate and billing of a finished order
    };

    OrderSaveBody() = delete;

    // The rights of the signed-in user.
    static Rights currentRights();
    static HttpParams build(const OrderModel &order, const Rights &rights);
};
