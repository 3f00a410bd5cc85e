#pragma once

#include "IQBProcessor.h"

#include <QMap>

class QBAccount;

// Exports the company's chart of accounts, sub-accounts under their parents.
// QuickBooks names a parent by its own Id, which a parent exported in the
// same run does not have yet when the records are read: such a sub-account
// is sent without its parent first, and once every account has gone a
// second pass reads those sub-accounts again (the service knows the parents'
// links by then) and moves each under its parent. The errors of both passes
// are kept.
class QBAccountsProcessor : public IQBProcessor
{
    Q_OBJECT

public:
    explicit QBAccountsProcessor(QObject *parent = nullptr);

    IQBProcessor *create() override { return new QBAccountsProcessor; }

    using IQBProcessor::unlink;
    void unlink(uint companyId, const QString &id) override;

protected Q_SLOTS:
    void init() override;
    void processList() override;
    void handleResponse(const HttpResult &result) override;

private:
    QMap<uint, QBAccount *> m_accounts;
    // The sub-accounts the first pass sent without their parent.
    QList<QString> m_deferredIds;
    bool m_secondPass = false;
};
