/*
 * Builds the customer lookup for qbXML and for Online from the same name; the matching itself is
 * left to the base class's filter helpers.
 */
#include "QBCustomerQuery.h"

QBCustomerQuery::QBCustomerQuery(int startPosition, int maxResults, QObject *parent)
    : IQBQueryFieldRequest(startPosition, maxResults, parent)
{
    entityName = QStringLiteral("Customer");
}

QString QBCustomerQuery::xmlData() const
{
    return filterXml(QStringLiteral("ListID"), QStringLiteral("FullName"), name);
}

QString QBCustomerQuery::queryData() const
{
    return filterStatement(
        QStringLiteral("SELECT * FROM Customer"), QStringLiteral(" WHERE DisplayName='%1'"), name);
}
