/*
 * Looks up a sales tax code, which goes by two names: SalesTaxCode as the entity name, TaxCode in
 * the Online statement.
 */
#include "QBTaxCodeQuery.h"

QBTaxCodeQuery::QBTaxCodeQuery(QObject *parent)
    : IQBQueryFieldRequest(parent)
{
    entityName = QStringLiteral("SalesTaxCode");
}

QString QBTaxCodeQuery::xmlData() const
{
    return filterXml(QStringLiteral("ListID"), QStringLiteral("Name"), name);
}

QString QBTaxCodeQuery::queryData() const
{
    return filterStatement(QStringLiteral("SELECT * FROM TaxCode"), QStringLiteral(" WHERE Name='%1'"), name);
}
