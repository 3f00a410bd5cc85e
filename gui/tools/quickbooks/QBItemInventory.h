#pragma once

#include "IQBAddFieldRequest.h"

// Creates or changes an inventory item in QuickBooks: a part of the shop.
// No stock level is sent; QuickBooks Online gets the same fixed start
// quantity and date on every create and update.
class QBItemInventory : public IQBAddFieldRequest
{
public:
    explicit QBItemInventory(QObject *parent);

    QString name;
    // QuickBooks identifiers of the income, cost-of-goods-sold and inventory
    // asset accounts; each may be empty.
    QString incomeAccountListId;
    QString expenseAccountListId;
    QString assetAccountListId;

    // The lookup by identifier, or by the whole name among the inventory items.
    IQBQueryFieldRequest *query() const override;
    QString xmlData() const override;
    QJsonObject jsonData() const override;
};
