/*
 * Turns one account into a qbXML fragment or an Online JSON object, and supplies the lookup whose
 * answer is merged back before an update. applyQueryResponse() settles subType from that answer,
 * so it has to run before jsonData(), which sends it; xmlData() does not use it. Empty texts and
 * None values are left out of both forms, while the active state is always written.
 */
#include "QBAccount.h"

#include "AccountTypesQBHelper.h"
#include "QBAccountQuery.h"
#include "QBOnlineResponse.h"

QBAccount::QBAccount(QObject *parent)
    : IQBAddFieldRequest(parent)
{
    entityName = QStringLiteral("Account");
}

IQBQueryFieldRequest *QBAccount::query() const
{
    // The lookup has no parent, so the caller must delete it. It starts at position 1 and asks for
    // at most 100 results.
    auto *lookup = new QBAccountQuery(1, 100, nullptr);
    lookup->id = id;
    lookup->name = name;
    return lookup;
}

void QBAccount::applyQueryResponse(QSharedPointer<QBOnlineResponse> response)
{
    // The base step runs first, for a null response too. After that a null response leaves subType
    // as it was.
    IQBAddFieldRequest::applyQueryResponse(response);
    if (!response)
        return;
    const QBTypes::AccountType held
        = AccountTypesQBHelper::typeFromString(response->getElement(QStringLiteral("AccountType")));
    // A detail type belongs to one account type. If QuickBooks holds Bank and the account is still
    // Bank, its detail type is kept; if the account has become Expense, the Bank detail would not
    // fit, so the default for Expense replaces it.
    if (held == type)
        subType
            = AccountTypesQBHelper::subTypeFromString(response->getElement(QStringLiteral("AccountSubType")));
    else
        subType = AccountTypesQBHelper::getSubType(type);
}

QString QBAccount::xmlData() const
{
    QString xml;
    if (!name.isEmpty())
        xml += textElement(QStringLiteral("Name"), name, 41);
    xml += QStringLiteral("<IsActive >%1</IsActive >")
               .arg(active ? QStringLiteral("true") : QStringLiteral("false"));
    if (!parentId.isEmpty())
        xml += QStringLiteral("<ParentRef>") + element(QStringLiteral("ListID"), parentId)
            + QStringLiteral("</ParentRef>");
    if (type != QBTypes::AccountType::None)
        xml += element(QStringLiteral("AccountType"), AccountTypesQBHelper::toDesktopString(type));
    if (!accountNumber.isEmpty())
        xml += element(QStringLiteral("AccountNumber"), encodeXmlValue(accountNumber));
    return xml;
}

QJsonObject QBAccount::jsonData() const
{
    QJsonObject object;
    if (!id.isEmpty())
        object.insert(QStringLiteral("Id"), id);
    object.insert(QStringLiteral("Active"), active);
    if (!name.isEmpty())
        object.insert(QStringLiteral("Name"), name.left(100));
    if (!accountNumber.isEmpty())
        object.insert(QStringLiteral("AcctNum"), accountNumber);
    if (classification != QBTypes::AccountClass::None)
        object.insert(QStringLiteral("Classification"), AccountTypesQBHelper::toOnlineString(classification));
    if (!parentId.isEmpty())
        object.insert(QStringLiteral("ParentRef"), QJsonObject { { QStringLiteral("value"), parentId } });
    if (type != QBTypes::AccountType::None)
        object.insert(QStringLiteral("AccountType"), AccountTypesQBHelper::toOnlineString(type));
    // Always written, so an account whose parentId was cleared goes out with SubAccount false and
    // no ParentRef.
    object.insert(QStringLiteral("SubAccount"), !parentId.isEmpty());
    if (subType != QBTypes::AccountSubType::None)
        object.insert(QStringLiteral("AccountSubType"), AccountTypesQBHelper::toOnlineString(subType));
    return object;
}
