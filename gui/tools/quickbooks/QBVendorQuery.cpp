/*
 * Finds vendors or reads them in pages: the constructor hands the window on, and the name is
 * matched as FullName in qbXML, DisplayName Online.
 */
#include "QBVendorQuery.h"

QBVendorQuery::QBVendorQuery(int startPosition, int maxResults, QObject *parent)
    : IQBQueryFieldRequest(startPosition, maxResults, parent)
{
    entityName = QStringLiteral("Vendor");
}

QString QBVendorQuery::xmlData() const
{
    return filterXml(QStringLiteral("ListID"), QStringLiteral("FullName"), name);
}

QString QBVendorQuery::queryData() const
{
    return filterStatement(
        QStringLiteral("SELECT * FROM Vendor"), QStringLiteral(" WHERE DisplayName='%1'"), name);
}
