#pragma once

#include "IQBAddFieldRequest.h"

// Creates or changes a service item in QuickBooks: a shop service.
class QBItemService : public IQBAddFieldRequest
{
public:
    explicit QBItemService(QObject *parent);

    QString name;
    // QuickBooks identifier of the income account; may be empty.
    QString incomeAccountListId;

    // The lookup by identifier, or by the whole name among the service items.
    IQBQueryFieldRequest *query() const override;
    QString xmlData() const override;
    QJsonObject jsonData() const override;
};
