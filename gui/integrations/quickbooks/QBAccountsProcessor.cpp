/*
 * Reads accounts into a map keyed by record id and sends them one by one, in up to two passes.
 * handleResponse() fills m_accounts, and each call of processList() removes and sends the lowest
 * id. When the map is empty, processList() either restarts the run through process() with
 * m_deferredIds or emits finished(); m_secondPass tells the two passes apart.
 */
#include "QBAccountsProcessor.h"

#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/quickbooks/AccountTypesQBHelper.h"
#include "tools/quickbooks/QBAccount.h"

QBAccountsProcessor::QBAccountsProcessor(QObject *parent)
    : IQBProcessor(parent)
{
    m_itemPattern = tr("Account %1. Error %2: %3");
}

void QBAccountsProcessor::unlink(uint companyId, const QString &id)
{
    IQBProcessor::unlink(companyId, id, ACCOUNT);
}

void QBAccountsProcessor::init()
{
    m_accounts.clear();
    fetch(QStringLiteral("accounts"));
}

void QBAccountsProcessor::handleResponse(const HttpResult &result)
{
    if (result.parser) {
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
            auto *account = new QBAccount(this);
            account->name = row.value(QStringLiteral("name")).toString();
            account->accountNumber = row.value(QStringLiteral("accountNumber")).toString();
            account->type
                = AccountTypesQBHelper::typeFromString(row.value(QStringLiteral("accountType")).toString());
            // Derived from the type, which must be set first.
            account->subType = AccountTypesQBHelper::getSubType(account->type);
            account->parentId = row.value(QStringLiteral("parentListId")).toString();
            account->subAccount = row.value(QStringLiteral("subaccount")).toBool();
            account->active = row.value(QStringLiteral("active")).toBool();
            account->classification
                = QBTypes::AccountClass(row.value(QStringLiteral("accountClass")).toInt());
            account->id = row.value(QStringLiteral("qbListId")).toString();
            m_accounts.insert(row.value(QStringLiteral("id")).toUInt(), account);
        }
    }
    // Emitted for an empty answer too: processList() then finds no accounts and can end the run.
    Q_EMIT initialized(int(m_accounts.size()));
}

void QBAccountsProcessor::processList()
{
    if (m_accounts.isEmpty()) {
        if (!m_deferredIds.isEmpty() && !m_secondPass) {
            m_secondPass = true;
            // A new run over the deferred sub-accounts; what went wrong in
            // the first pass stays reported.
            const QStringList firstPass = m_errors;
            // process() clears m_errors, hence the copy above, and takes its own copy of the ids,
            // so the deferred list can be emptied afterwards.
            process(m_companyId, m_deferredIds);
            m_errors = firstPass + m_errors;
            m_deferredIds.clear();
            return;
        }
        m_deferredIds.clear();
        m_secondPass = false;
        Q_EMIT finished();
        return;
    }
    const auto first = m_accounts.begin();
    const uint id = first.key();
    QBAccount *account = first.value();
    m_accounts.erase(first);
    // If sub-account 3 belongs to new account 5, the sends are 3, 5 and then 3 again. Nothing is
    // deferred in the second pass, so a parent that still has no link can't cause a third.
    if (!m_secondPass && account->subAccount && account->parentId.isEmpty())
        m_deferredIds.append(QString::number(id));
    sendItem(account, id, ACCOUNT);
}

#include "moc_QBAccountsProcessor.cpp"
