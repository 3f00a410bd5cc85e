#pragma once

#include "IQBProcessor.h"

// Imports the company's QuickBooks accounts into the service.
class QBImportAccountsProcessor : public IQBProcessor
{
    Q_OBJECT

public:
    explicit QBImportAccountsProcessor(QObject *parent = nullptr);

    IQBProcessor *create() override { return new QBImportAccountsProcessor; }

protected Q_SLOTS:
    void init() override;
    void processList() override;
};
