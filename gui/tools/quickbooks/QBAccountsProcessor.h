#pragma once

#include "IQBProcessor.h"

// Exports the company's chart of accounts, sub-accounts under their parents.
class QBAccountsProcessor : public IQBProcessor
{
    Q_OBJECT

public:
    explicit QBAccountsProcessor(QObject *parent = nullptr);

    IQBProcessor *create() override { return new QBAccountsProcessor; }

protected Q_SLOTS:
    void init() override;
    void processList() override;
};
