#pragma once

#include "common/LocalServer.h"

#include <QString>
#include <QVariantMap>

// A company of Northwind named `name` with a QuickBooks provider of
// `provider`'s fields (its "companyId" added): the company's id, 0 when the
// service refused either record.
inline uint addQuickBooksCompany(LocalServer &server, const QString &name, QVariantMap provider)
{
    const QString tenant = QStringLiteral("northwind");
    const QVariantList company = server.addRecords(
        tenant, QStringLiteral("companies"), QVariantMap { { QStringLiteral("name"), name } });
    if (company.isEmpty())
        return 0;
    const uint id = company.first().toMap().value(QStringLiteral("id")).toUInt();
    provider.insert(QStringLiteral("companyId"), id);
    return server.addRecords(tenant, QStringLiteral("quickbooks-providers"), provider).isEmpty() ? 0 : id;
}
