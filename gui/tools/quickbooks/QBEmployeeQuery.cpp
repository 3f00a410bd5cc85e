/*
 * Looks up an employee in qbXML or Online, using one full name joined from the two parts for both
 * forms.
 */
#include "QBEmployeeQuery.h"

QBEmployeeQuery::QBEmployeeQuery(QObject *parent)
    : IQBQueryFieldRequest(parent)
{
    entityName = QStringLiteral("Employee");
}

QString QBEmployeeQuery::xmlData() const
{
    return filterXml(QStringLiteral("ListID"), QStringLiteral("FullName"), joinedName());
}

QString QBEmployeeQuery::queryData() const
{
    return filterStatement(
        QStringLiteral("SELECT * FROM Employee"), QStringLiteral(" WHERE DisplayName='%1'"), joinedName());
}

QString QBEmployeeQuery::joinedName() const
{
    // Without this case a lone last name would start with a blank, and two empty names would give
    // a blank instead of an empty text.
    if (firstName.isEmpty())
        return lastName;
    return firstName + QLatin1Char(' ') + lastName;
}
