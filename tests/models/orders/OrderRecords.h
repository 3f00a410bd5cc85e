#pragma once

#include "common/LocalServer.h"

#include <QString>
#include <QVariantMap>

// Records written straight into the local service for an order test: each
// order gets a number of its own ("<prefix>-1", "<prefix>-2", ...).
class OrderRecords
{
public:
    explicit OrderRecords(const QString &prefix)
        : m_prefix(prefix)
    { }

    void attach(LocalServer &server, const QString &tenant)
    {
        m_server = &server;
        m_tenant = tenant;
    }

    qint64 add(const QString &path, const QVariantMap &fields)
    {
        const QVariantList added = m_server->addRecords(m_tenant, path, fields);
        return added.isEmpty() ? 0 : added.first().toMap().value(QStringLiteral("id")).toLongLong();
    }

    qint64 addOrder(QVariantMap fields)
    {
        fields.insert(QStringLiteral("orderNumber"), QStringLiteral("%1-%2").arg(m_prefix).arg(++m_orders));
        return add(QStringLiteral("orders"), fields);
    }

private:
    LocalServer *m_server = nullptr;
    QString m_tenant;
    QString m_prefix;
    int m_orders = 0;
};
