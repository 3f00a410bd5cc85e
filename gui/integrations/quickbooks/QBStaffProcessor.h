#pragma once

#include "QBEmployeesProcessor.h"

// Exports the company's users (staff) as QuickBooks employees.
class QBStaffProcessor : public QBEmployeesProcessor
{
    Q_OBJECT

public:
    explicit QBStaffProcessor(QObject *parent = nullptr);

    IQBProcessor *create() override { return new QBStaffProcessor; }

protected:
    IQBFieldRequest *makeRequest(const QVariantMap &row) override;
};
