#pragma once

#include "QBImportProcessor.h"
#include "tools/quickbooks/QBTypes.h"

// Imports the company's QuickBooks chart of accounts into the company's
// accounts: an account the service links to is changed; of the others only
// expense, income, cost and the current-asset and liability kinds are added
// (not in an Existing run), never a bank, receivable or payable account.
class QBImportAccountsProcessor : public QBImportProcessor
{
    Q_OBJECT

public:
    explicit QBImportAccountsProcessor(QObject *parent = nullptr);

    IQBProcessor *create() override { return new QBImportAccountsProcessor; }

    // Whether an account of this type that the service lacks is imported.
    static bool isImportable(QBTypes::AccountType type);

protected:
    IQBQueryFieldRequest *pageQuery(int startPosition, int maxResults) override;
    QList<IQBAddFieldRequest *> parse(const QBResponseShared &answer) override;
    QVariantMap rowOf(const IQBAddFieldRequest *record) const override;
    bool keeps(const IQBAddFieldRequest *record, uint serviceId) const override;
};
