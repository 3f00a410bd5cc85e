#pragma once

#include "IQBQueryFieldRequest.h"

// Finds customers by identifier or name, or reads the customer list page by page.
class QBCustomerQuery : public IQBQueryFieldRequest
{
public:
    QBCustomerQuery(int startPosition, int maxResults, QObject *parent);

    // The customer's display name.
    QString name;

    QString xmlData() const override;
    QString queryData() const override;
};
