#pragma once

#include "QBEmployeesProcessor.h"

// Exports drivers as QuickBooks employees, with their emergency contact.
class QBDriversProcessor : public QBEmployeesProcessor
{
    Q_OBJECT

public:
    explicit QBDriversProcessor(QObject *parent = nullptr);

    IQBProcessor *create() override { return new QBDriversProcessor; }

protected:
    IQBFieldRequest *makeRequest(const QVariantMap &row) override;
};
