#include "OrderModel.h"

void OrderModel::setPickupId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (key == m_pickupId)
        return;
    m_pickupId = key;
    Q_EMIT pickupIdChanged();
}

void OrderModel::setDeliveryId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (key == m_deliveryId)
        return;
    m_deliveryId = key;
    Q_EMIT deliveryIdChanged();
}

void OrderModel::checkLoadNumber()
{ }
void OrderModel::checkInvoiceNumber()
{ }
void OrderModel::createPickupLocation(const QString &)
{ }
void OrderModel::createDeliveryLocation(const QString &)
{ }
