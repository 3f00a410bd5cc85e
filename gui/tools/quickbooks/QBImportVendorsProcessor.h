#pragma once

#include "IQBProcessor.h"

// Imports the company's QuickBooks vendors into the service.
class QBImportVendorsProcessor : public IQBProcessor
{
    Q_OBJECT

public:
    explicit QBImportVendorsProcessor(QObject *parent = nullptr);

    IQBProcessor *create() override { return new QBImportVendorsProcessor; }

protected Q_SLOTS:
    void init() override;
    void processList() override;
};
