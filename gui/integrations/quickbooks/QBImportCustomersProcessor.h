#pragma once

#include "QBImportProcessor.h"

// Imports the company's QuickBooks customers into the service's customers: a
// customer the service links to is changed, the others are added (not in an
// Existing run), with the payment terms QuickBooks names.
class QBImportCustomersProcessor : public QBImportProcessor
{
    Q_OBJECT

public:
    explicit QBImportCustomersProcessor(QObject *parent = nullptr);

    IQBProcessor *create() override { return new QBImportCustomersProcessor; }

protected:
    IQBQueryFieldRequest *pageQuery(int startPosition, int maxResults) override;
    QList<IQBAddFieldRequest *> parse(const QBResponseShared &answer) override;
    QVariantMap rowOf(const IQBAddFieldRequest *record) const override;
};
