/*
 * Looks up inventory items; Online keeps all kinds of item in one Item table, so the name
 * condition also has to name the type.
 */
#include "QBItemInventoryQuery.h"

QBItemInventoryQuery::QBItemInventoryQuery(QObject *parent)
    : IQBQueryFieldRequest(parent)
{
    entityName = QStringLiteral("ItemInventory");
}

QString QBItemInventoryQuery::xmlData() const
{
    return filterXml(QStringLiteral("ListID"), QStringLiteral("FullName"), name);
}

QString QBItemInventoryQuery::queryData() const
{
    return filterStatement(
        QStringLiteral("SELECT * FROM Item"), QStringLiteral(" WHERE Name='%1' AND Type='Inventory'"), name);
}
