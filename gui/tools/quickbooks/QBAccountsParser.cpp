/*
 * Turns a QuickBooks answer into accounts, choosing the JSON or the qbXML reader by the kind of
 * response. Each reader passes a function that fills one account to the shared list helpers. The
 * two forms carry different facts: Online states the classification and the sub-account flag,
 * while for qbXML both are worked out from other fields.
 */
#include "QBAccountsParser.h"

#include "AccountTypesQBHelper.h"
#include "QBAccount.h"
#include "QBListParsing.h"

using namespace QBListParsing;

QList<QBAccount *> QBAccountsParser::parse(const QBResponseShared &response)
{
    if (!response)
        return {};
    return response->isJson() ? parseJson(response) : parseXml(response);
}

QList<QBAccount *> QBAccountsParser::parseJson(const QBResponseShared &response)
{
    return readOnlineRecords<QBAccount>(onlineRecords(response, QStringLiteral("Account")),
        [](const QJsonObject &object, QBAccount &account) {
            account.id = text(object, QStringLiteral("Id"));
            account.name = text(object, QStringLiteral("Name"));
            account.accountNumber = text(object, QStringLiteral("AcctNum"));
            account.type = AccountTypesQBHelper::typeFromString(text(object, QStringLiteral("AccountType")));
            account.classification = AccountTypesQBHelper::classificationFromString(
                text(object, QStringLiteral("Classification")));
            account.subAccount = object.value(QLatin1String("SubAccount")).toBool();
            // The parent is read only when Online marks the account as a sub-account; otherwise
            // parentId stays empty, which means top level.
            if (account.subAccount)
                account.parentId
                    = text(object.value(QLatin1String("ParentRef")).toObject(), QStringLiteral("value"));
            // A missing or non-boolean Active reads as false. In qbXML a missing IsActive leaves
            // the field's default, true.
            account.active = object.value(QLatin1String("Active")).toBool();
        });
}

QList<QBAccount *> QBAccountsParser::parseXml(const QBResponseShared &response)
{
    if (!response)
        return {};
    // Each branch has to consume its whole element, so that the reader stands at its end for the
    // next field. That is why unknown elements are skipped with their children instead of being
    // ignored.
    const auto field = [](QXmlStreamReader &reader, QBAccount &account) {
        const auto name = reader.name();
        if (name == QLatin1String("ListID"))
            account.id = reader.readElementText();
        else if (name == QLatin1String("Name"))
            account.name = reader.readElementText();
        else if (name == QLatin1String("AccountNumber"))
            account.accountNumber = reader.readElementText();
        else if (name == QLatin1String("AccountType"))
            account.type = AccountTypesQBHelper::typeFromString(reader.readElementText());
        else if (name == QLatin1String("ParentRef"))
            readChild(reader, QLatin1String("ListID"), [&] { account.parentId = reader.readElementText(); });
        else if (name == QLatin1String("IsActive"))
            account.active = reader.readElementText() == QLatin1String("true");
        else
            reader.skipCurrentElement();
    };
    return readXmlRecords<QBAccount>(
        response->getResponseText(), QLatin1String("AccountRet"), field, [](QBAccount &account) {
            // Both values depend on fields that may come in any order within the record, so they
            // are set in this separate function and not while the fields are read.
            account.subAccount = !account.parentId.isEmpty();
            account.classification = AccountTypesQBHelper::getClassification(account.type);
        });
}
