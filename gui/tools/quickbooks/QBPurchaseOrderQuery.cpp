/*
 * Looks up a purchase order by identifier only: the name and number arguments stay empty in both
 * forms.
 */
#include "QBPurchaseOrderQuery.h"

QBPurchaseOrderQuery::QBPurchaseOrderQuery(QObject *parent)
    : IQBQueryFieldRequest(parent)
{
    entityName = QStringLiteral("PurchaseOrder");
}

QString QBPurchaseOrderQuery::xmlData() const
{
    return filterXml(QStringLiteral("TxnID"), QString(), QString());
}

QString QBPurchaseOrderQuery::queryData() const
{
    return filterStatement(QStringLiteral("SELECT * FROM PurchaseOrder"), QString(), QString());
}
