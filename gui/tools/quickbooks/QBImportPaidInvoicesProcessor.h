#pragma once

#include "IQBProcessor.h"

// Completes the orders whose QuickBooks invoice is paid.
class QBImportPaidInvoicesProcessor : public IQBProcessor
{
    Q_OBJECT

public:
    explicit QBImportPaidInvoicesProcessor(QObject *parent = nullptr);

    IQBProcessor *create() override { return new QBImportPaidInvoicesProcessor; }

protected Q_SLOTS:
    void init() override;
    void processList() override;
};
