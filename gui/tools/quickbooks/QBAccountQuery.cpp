/*
 * Builds the account lookup in two forms, a qbXML filter and an Online SELECT statement, both of
 * which ask for inactive accounts as well.
 */
#include "QBAccountQuery.h"

#include <QStringList>

QBAccountQuery::QBAccountQuery(int startPosition, int maxResults, QObject *parent)
    : IQBQueryFieldRequest(startPosition, maxResults, parent)
{
    entityName = QStringLiteral("Account");
}

QString QBAccountQuery::xmlData() const
{
    return filterXml(QStringLiteral("ListID"), QStringLiteral("FullName"), name)
        + QStringLiteral("<ActiveStatus>All</ActiveStatus>"
                         "<IncludeRetElement>ListID</IncludeRetElement>"
                         "<IncludeRetElement>Name</IncludeRetElement>"
                         "<IncludeRetElement>AccountType</IncludeRetElement>"
                         "<IncludeRetElement>AccountNumber</IncludeRetElement>"
                         "<IncludeRetElement>ParentRef</IncludeRetElement>"
                         "<IncludeRetElement>IsActive</IncludeRetElement>");
}

QString QBAccountQuery::queryData() const
{
    // QuickBooks Online leaves out inactive records unless the statement names both states. The id
    // takes precedence over the name: id 42 gives WHERE Active IN (true, false) AND Id='42', and
    // with neither set the Active condition stands alone and matches the whole chart.
    QStringList conditions { QStringLiteral("Active IN (true, false)") };
    if (!id.isEmpty())
        conditions.append(QStringLiteral("Id='%1'").arg(id));
    else if (!name.isEmpty())
        conditions.append(QStringLiteral("Name='%1'").arg(encodeJsonValue(name)));
    return QStringLiteral("SELECT * FROM Account WHERE ") + conditions.join(QStringLiteral(" AND "));
}
