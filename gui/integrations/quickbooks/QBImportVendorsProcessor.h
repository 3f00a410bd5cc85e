#pragma once

#include "QBImportProcessor.h"

// Imports the company's QuickBooks vendors into the service's vendors: a vendor
// the service links to is changed, the others are added (not in an Existing
// run). Tax ids of another form and phones are put in the service's form.
class QBImportVendorsProcessor : public QBImportProcessor
{
    Q_OBJECT

public:
    explicit QBImportVendorsProcessor(QObject *parent = nullptr);

    IQBProcessor *create() override { return new QBImportVendorsProcessor; }

protected:
    IQBQueryFieldRequest *pageQuery(int startPosition, int maxResults) override;
    QList<IQBAddFieldRequest *> parse(const QBResponseShared &answer) override;
    QVariantMap rowOf(const IQBAddFieldRequest *record) const override;
};
