#pragma once

#include "QBExportProcessor.h"

// Exports the shop's parts as QuickBooks inventory items, on the income,
// cost and asset accounts each export record names.
class QBPartsProcessor : public QBExportProcessor
{
    Q_OBJECT

public:
    explicit QBPartsProcessor(QObject *parent = nullptr);

    IQBProcessor *create() override { return new QBPartsProcessor; }

protected:
    IQBFieldRequest *makeRequest(const QVariantMap &row) override;
};
