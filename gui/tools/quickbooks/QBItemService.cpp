/*
 * Describes a service item with its income account for qbXML and for Online, and makes the lookup
 * for it from the same id and name.
 */
#include "QBItemService.h"

#include "QBItemServiceQuery.h"

QBItemService::QBItemService(QObject *parent)
    : IQBAddFieldRequest(parent)
{
    entityName = QStringLiteral("ItemService");
}

IQBQueryFieldRequest *QBItemService::query() const
{
    auto *lookup = new QBItemServiceQuery(nullptr);
    lookup->id = id;
    lookup->name = name;
    return lookup;
}

QString QBItemService::xmlData() const
{
    QString xml;
    if (!name.isEmpty())
        xml += textElement(QStringLiteral("Name"), name, 31);
    // For a service item qbXML nests the account inside SalesOrPurchase, so the whole wrapper is
    // left out when there is no account.
    if (!incomeAccountListId.isEmpty())
        xml += QStringLiteral("<SalesOrPurchase><AccountRef>")
            + element(QStringLiteral("ListID"), incomeAccountListId)
            + QStringLiteral("</AccountRef></SalesOrPurchase>");
    return xml;
}

QJsonObject QBItemService::jsonData() const
{
    // The name is cut to 100 characters here, and the account reference is present even when its
    // identifier is empty.
    return QJsonObject { { QStringLiteral("Name"), name.left(100) },
        { QStringLiteral("Type"), QStringLiteral("Service") },
        { QStringLiteral("IncomeAccountRef"),
            QJsonObject { { QStringLiteral("value"), incomeAccountListId } } } };
}
