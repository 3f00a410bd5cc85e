/*
 * Looks up service items; the Type condition keeps an inventory item of the same name out of the
 * Online result.
 */
#include "QBItemServiceQuery.h"

QBItemServiceQuery::QBItemServiceQuery(QObject *parent)
    : IQBQueryFieldRequest(parent)
{
    entityName = QStringLiteral("ItemService");
}

QString QBItemServiceQuery::xmlData() const
{
    return filterXml(QStringLiteral("ListID"), QStringLiteral("FullName"), name);
}

QString QBItemServiceQuery::queryData() const
{
    return filterStatement(
        QStringLiteral("SELECT * FROM Item"), QStringLiteral(" WHERE Name='%1' AND Type='Service'"), name);
}
