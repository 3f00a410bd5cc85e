#pragma once

#include "QBExportProcessor.h"

// Exports carriers as QuickBooks vendors, linked as carriers.
class QBCarriersProcessor : public QBExportProcessor
{
    Q_OBJECT

public:
    explicit QBCarriersProcessor(QObject *parent = nullptr);

    IQBProcessor *create() override { return new QBCarriersProcessor; }

protected:
    IQBFieldRequest *makeRequest(const QVariantMap &row) override;
};
