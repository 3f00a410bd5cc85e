/*
 * Holds the filters of an orders search and turns them into query parameters for the list request.
 * The setters and clearFilters() change only members, which extraQueryParameters() reads when the
 * query is built.
 */
#include "OrdersListModel.h"

#include <QStringList>

OrdersListModel::OrdersListModel(QObject *parent)
    : HttpTableListModel(QStringLiteral("orders"), parent)
{ }

void OrdersListModel::clearFilters()
{
    m_groups.clear();
    m_pickupLocationId = {};
    m_pickupZip.clear();
    m_deliveryLocationId = {};
    m_deliveryZip.clear();
    m_pickupRadius = 0;
    m_deliveryRadius = 0;
}

QUrlQuery OrdersListModel::extraQueryParameters() const
{
    QUrlQuery query;
    // The location, ZIP and radius items are added even when unset, as empty text or "0"; only the
    // groups are left out when there are none.
    query.addQueryItem(QStringLiteral("pickupLocationId"), m_pickupLocationId.toString());
    query.addQueryItem(QStringLiteral("pickupZip"), m_pickupZip);
    query.addQueryItem(QStringLiteral("pickupRadius"), QString::number(m_pickupRadius));
    query.addQueryItem(QStringLiteral("deliveryLocationId"), m_deliveryLocationId.toString());
    query.addQueryItem(QStringLiteral("deliveryZip"), m_deliveryZip);
    query.addQueryItem(QStringLiteral("deliveryRadius"), QString::number(m_deliveryRadius));
    if (!m_groups.isEmpty()) {
        QStringList groups;
        groups.reserve(m_groups.size());
        // Groups 3 and 7 become the single item groups=3,7.
        for (const QVariant &group : m_groups)
            groups.append(group.toString());
        query.addQueryItem(QStringLiteral("groups"), groups.join(u','));
    }
    return query;
}

#include "moc_OrdersListModel.cpp"
