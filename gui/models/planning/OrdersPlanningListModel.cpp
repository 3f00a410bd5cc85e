#include "OrdersPlanningListModel.h"

OrdersPlanningListModel::OrdersPlanningListModel(QObject *parent)
    : OrdersListModel(parent)
{ }
