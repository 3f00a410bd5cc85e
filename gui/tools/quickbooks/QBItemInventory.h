#pragma once

#include "IQBAddFieldRequest.h"

// Creates or changes an inventory item in QuickBooks: a part of the shop.
// No stock level of the shop is sent: a new item starts with the quantity 0
// on a fixed date, and a change leaves QuickBooks' quantity as it is.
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
