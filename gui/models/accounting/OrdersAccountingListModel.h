#pragma once

#include "models/tables/HttpTableListModel.h"

// The orders of the accounting screen: invoiced and billable orders.
class OrdersAccountingListModel : public HttpTableListModel
{
    Q_OBJECT

public:
    explicit OrdersAccountingListModel(QObject *parent = nullptr);
};
