#pragma once

#include "QBExportProcessor.h"

// Exports vendors as QuickBooks vendors, with their 1099 flag.
class QBVendorsProcessor : public QBExportProcessor
{
    Q_OBJECT

public:
    explicit QBVendorsProcessor(QObject *parent = nullptr);

    IQBProcessor *create() override { return new QBVendorsProcessor; }

protected:
    IQBFieldRequest *makeRequest(const QVariantMap &row) override;
};
