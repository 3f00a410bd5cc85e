#include "OrderModel.h"

// QuickBooks update and unlink of the order's invoice and cloning an order.
// The order has no QuickBooks processor yet (qbEnabled stays 0), so these
// keep the record base's behaviour.

void OrderModel::clone(const QString &id)
{
    EditModel::clone(id);
}

void OrderModel::updateQB(uint qbCompanyId)
{
    EditModel::updateQB(qbCompanyId);
}

void OrderModel::unlinkQB(uint qbCompanyId)
{
    EditModel::unlinkQB(qbCompanyId);
}
