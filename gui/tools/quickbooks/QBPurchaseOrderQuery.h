#pragma once

#include "IQBQueryFieldRequest.h"

// Finds a purchase order by its TxnID or Id.
class QBPurchaseOrderQuery : public IQBQueryFieldRequest
{
public:
    explicit QBPurchaseOrderQuery(QObject *parent);

    QString xmlData() const override;
    QString queryData() const override;
};
