#include "OrdersAccountingListModel.h"

OrdersAccountingListModel::OrdersAccountingListModel(QObject *parent)
    : HttpTableListModel(QStringLiteral("orders_accounting"), parent)
{ }
