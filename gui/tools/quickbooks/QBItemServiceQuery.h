#pragma once

#include "IQBQueryFieldRequest.h"

// Finds a service item by identifier, or by name among the service items.
class QBItemServiceQuery : public IQBQueryFieldRequest
{
public:
    explicit QBItemServiceQuery(QObject *parent);

    // The item name, looked up when `id` is empty.
    QString name;

    QString xmlData() const override;
    QString queryData() const override;
};
