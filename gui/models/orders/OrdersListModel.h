#pragma once

#include "models/tables/HttpTableListModel.h"

#include "tools/db/ForeignKey.h"

#include <QList>
#include <QVariant>

// The orders list: the service's orders with the pick-up and delivery place
// filters (a saved location, or a ZIP code with a radius in miles) and the
// order groups of the orders search. The setters only store; the next
// select() sends them.
class OrdersListModel : public HttpTableListModel
{
    Q_OBJECT

public:
    explicit OrdersListModel(QObject *parent = nullptr);

    // A location "0" or "" is no location.
    Q_INVOKABLE void setPickupLocationId(const QString &id) { m_pickupLocationId = DB::ForeignKey(id); }
    Q_INVOKABLE void setDeliveryLocationId(const QString &id) { m_deliveryLocationId = DB::ForeignKey(id); }
    Q_INVOKABLE void setPickupZip(const QString &zip) { m_pickupZip = zip; }
    Q_INVOKABLE void setDeliveryZip(const QString &zip) { m_deliveryZip = zip; }
    Q_INVOKABLE void setPickupRadius(int miles) { m_pickupRadius = miles; }
    Q_INVOKABLE void setDeliveryRadius(int miles) { m_deliveryRadius = miles; }
    Q_INVOKABLE void setGroups(const QList<QVariant> &groups) { m_groups = groups; }
    Q_INVOKABLE void clearFilters();

    QUrlQuery extraQueryParameters() const override;

private:
    DB::ForeignKey m_pickupLocationId;
    QString m_pickupZip;
    DB::ForeignKey m_deliveryLocationId;
    QString m_deliveryZip;
    int m_pickupRadius = 0;
    int m_deliveryRadius = 0;
    QList<QVariant> m_groups;
};
