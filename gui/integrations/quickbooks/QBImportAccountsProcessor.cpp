/*
 * Supplies the account side of the shared import: the page query, the parsing of an answer, the
 * choice of accounts and the row posted for each. The base class drives the paging and calls keeps
 * before rowOf, so a rejected account is never turned into a row.
 */
#include "QBImportAccountsProcessor.h"

#include "tools/quickbooks/AccountTypesQBHelper.h"
#include "tools/quickbooks/QBAccount.h"
#include "tools/quickbooks/QBAccountQuery.h"
#include "tools/quickbooks/QBAccountsParser.h"

#include <QSet>

QBImportAccountsProcessor::QBImportAccountsProcessor(QObject *parent)
    : QBImportProcessor(QStringLiteral("quickbooks/accounts-import/%1"), tr("Accounts Error %1: %2"), parent)
{ }

bool QBImportAccountsProcessor::isImportable(QBTypes::AccountType type)
{
    using Type = QBTypes::AccountType;
    static const QSet<Type> importable { Type::Expense, Type::OtherExpense, Type::Income, Type::OtherIncome,
        Type::CostOfGoodsSold, Type::OtherCurrentAsset, Type::LongTermLiability,
        Type::OtherCurrentLiability };
    return importable.contains(type);
}

IQBQueryFieldRequest *QBImportAccountsProcessor::pageQuery(int startPosition, int maxResults)
{
    return new QBAccountQuery(startPosition, maxResults, this);
}

QList<IQBAddFieldRequest *> QBImportAccountsProcessor::parse(const QBResponseShared &answer)
{
    const QList<QBAccount *> accounts = QBAccountsParser::parse(answer);
    // A list of derived pointers does not convert to a list of base pointers, so it is copied
    // element by element.
    return { accounts.cbegin(), accounts.cend() };
}

bool QBImportAccountsProcessor::keeps(const IQBAddFieldRequest *record, uint serviceId) const
{
    // The type filter is for unlinked accounts only: a bank account already linked to a service
    // record still goes out as a change.
    if (serviceId != 0)
        return true;
    return m_type != Existing && isImportable(static_cast<const QBAccount *>(record)->type);
}

QVariantMap QBImportAccountsProcessor::rowOf(const IQBAddFieldRequest *record) const
{
    // The cast holds because parse hands the base class nothing but QBAccount objects.
    const auto *account = static_cast<const QBAccount *>(record);
    // An empty account number is posted as a null value, not as an empty text.
    return { { QStringLiteral("name"), account->name }, { QStringLiteral("companyId"), m_companyId },
        { QStringLiteral("accountType"), AccountTypesQBHelper::toDesktopString(account->type) },
        { QStringLiteral("accountNumber"),
            account->accountNumber.isEmpty() ? QVariant() : QVariant(account->accountNumber) },
        { QStringLiteral("accountClass"), int(account->classification) },
        { QStringLiteral("parentListId"), account->parentId }, { QStringLiteral("active"), account->active },
        { QStringLiteral("qbListId"), account->id } };
}

#include "moc_QBImportAccountsProcessor.cpp"
