#pragma once

#include "IQBQueryFieldRequest.h"

// Finds a sales tax code (TaxCode of QuickBooks Online) by identifier or name.
class QBTaxCodeQuery : public IQBQueryFieldRequest
{
public:
    explicit QBTaxCodeQuery(QObject *parent);

    QString name;

    QString xmlData() const override;
    QString queryData() const override;
};
