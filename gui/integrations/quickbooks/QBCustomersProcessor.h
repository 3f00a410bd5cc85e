#pragma once

#include "QBExportProcessor.h"

#include "models/customers/CustomerModel.h"

// Exports customers as QuickBooks customers, with their billing address
// and payment terms.
class QBCustomersProcessor : public QBExportProcessor
{
    Q_OBJECT

public:
    explicit QBCustomersProcessor(QObject *parent = nullptr);

    IQBProcessor *create() override { return new QBCustomersProcessor; }

    // The Id of the terms in QuickBooks' terms list: Due on Receipt 1,
    // Net 15 2, Net 30 3, Net 60 4; 0 for anything else.
    static int getPaymentTermsQbValue(CustomerModel::PaymentTerms terms);

protected:
    IQBFieldRequest *makeRequest(const QVariantMap &row) override;
};
