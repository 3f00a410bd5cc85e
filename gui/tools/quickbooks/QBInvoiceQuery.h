#pragma once

#include "IQBQueryFieldRequest.h"

// Finds an invoice by its TxnID or Id, or on QuickBooks Online by its number;
// qbXML has no number filter here and asks for the whole list then.
class QBInvoiceQuery : public IQBQueryFieldRequest
{
public:
    explicit QBInvoiceQuery(QObject *parent);

    // The invoice number (Online DocNumber).
    QString refNumber;

    QString xmlData() const override;
    QString queryData() const override;
};
