#pragma once

#include "IQBProcessor.h"

// Imports the company's QuickBooks customers into the service.
class QBImportCustomersProcessor : public IQBProcessor
{
    Q_OBJECT

public:
    explicit QBImportCustomersProcessor(QObject *parent = nullptr);

    IQBProcessor *create() override { return new QBImportCustomersProcessor; }

protected Q_SLOTS:
    void init() override;
    void processList() override;
};
