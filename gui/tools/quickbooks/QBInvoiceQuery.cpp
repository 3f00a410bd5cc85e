/*
 * Builds the invoice lookup for both products; only the Online statement has a condition for the
 * number.
 */
#include "QBInvoiceQuery.h"

QBInvoiceQuery::QBInvoiceQuery(QObject *parent)
    : IQBQueryFieldRequest(parent)
{
    entityName = QStringLiteral("Invoice");
}

QString QBInvoiceQuery::xmlData() const
{
    // The empty second argument stands where other lookups name their qbXML name filter.
    return filterXml(QStringLiteral("TxnID"), QString(), refNumber);
}

QString QBInvoiceQuery::queryData() const
{
    return filterStatement(
        QStringLiteral("SELECT * FROM Invoice"), QStringLiteral(" WHERE DocNumber='%1'"), refNumber);
}
