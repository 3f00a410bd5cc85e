#pragma once

#include "QBExportProcessor.h"

// Exports the shop's services as QuickBooks service items, on the income
// account each export record names.
class QBServicesProcessor : public QBExportProcessor
{
    Q_OBJECT

public:
    explicit QBServicesProcessor(QObject *parent = nullptr);

    IQBProcessor *create() override { return new QBServicesProcessor; }

protected:
    IQBFieldRequest *makeRequest(const QVariantMap &row) override;
};
