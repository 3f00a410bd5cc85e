/*
 * Looks up payment terms by handing the inherited filter builders the identifier tag, the name tag
 * and the Online condition.
 */
#include "QBTermsQuery.h"

QBTermsQuery::QBTermsQuery(QObject *parent)
    : IQBQueryFieldRequest(parent)
{
    entityName = QStringLiteral("Term");
}

QString QBTermsQuery::xmlData() const
{
    return filterXml(QStringLiteral("ListID"), QStringLiteral("FullName"), name);
}

QString QBTermsQuery::queryData() const
{
    return filterStatement(QStringLiteral("SELECT * FROM Term"), QStringLiteral(" WHERE Name='%1'"), name);
}
