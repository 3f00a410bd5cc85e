/*
 * Looks up an item without regard to its kind: the Online condition tests the name and no Type.
 */
#include "QBItemQuery.h"

QBItemQuery::QBItemQuery(QObject *parent)
    : IQBQueryFieldRequest(parent)
{
    entityName = QStringLiteral("Item");
}

QString QBItemQuery::xmlData() const
{
    return filterXml(QStringLiteral("ListID"), QStringLiteral("Name"), name);
}

QString QBItemQuery::queryData() const
{
    return filterStatement(QStringLiteral("SELECT * FROM Item"), QStringLiteral(" WHERE Name='%1'"), name);
}
