#pragma once

#include "IQBQueryFieldRequest.h"

// Finds an inventory item by identifier, or by name among the inventory items.
class QBItemInventoryQuery : public IQBQueryFieldRequest
{
public:
    explicit QBItemInventoryQuery(QObject *parent);

    // The item name, looked up when `id` is empty.
    QString name;

    QString xmlData() const override;
    QString queryData() const override;
};
