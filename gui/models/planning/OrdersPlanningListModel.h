#pragma once

#include "models/orders/OrdersListModel.h"

// The orders list of the planning screen: the orders list, marked as the
// planning one.
class OrdersPlanningListModel : public OrdersListModel
{
    Q_OBJECT

public:
    explicit OrdersPlanningListModel(QObject *parent = nullptr);

    bool isPlanning() const { return true; }
};
