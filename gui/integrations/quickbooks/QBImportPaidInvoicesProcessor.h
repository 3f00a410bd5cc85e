#pragma once

#include "IQBProcessor.h"
#include "tools/quickbooks/QBResponse.h"

// Completes the orders whose QuickBooks invoice is paid. A CompleteOrder
// run takes the orders of its map (order id to the QuickBooks id of its
// invoice) in the text order of their ids, reads each invoice and completes
// the order in the service when its balance is 0; any other type ends
// without asking QuickBooks anything.
class QBImportPaidInvoicesProcessor : public IQBProcessor
{
    Q_OBJECT

public:
    explicit QBImportPaidInvoicesProcessor(QObject *parent = nullptr);

    IQBProcessor *create() override { return new QBImportPaidInvoicesProcessor; }

protected Q_SLOTS:
    void init() override;
    void processList() override;

private:
    void invoiceAnswered(const QString &orderId, const QBResponseShared &answer);
    void complete(const QString &orderId);
    static uint orderNumber(const QString &orderId);
};
