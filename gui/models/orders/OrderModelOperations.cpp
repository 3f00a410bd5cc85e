#include "OrderModel.h"

// Connect, distance and tender operations of the order. They are offered
// by the page once their service calls come into the program; until then
// each does nothing.

void OrderModel::connectTruck(const QString &, const QString &, const QDateTime &, bool)
{ }
void OrderModel::connectCarrier(const QString &)
{ }
void OrderModel::orderDisconnect()
{ }
void OrderModel::acceptTender()
{ }
void OrderModel::rejectTender()
{ }
void OrderModel::updateOrderDistance()
{ }

QString OrderModel::getTenderStatusName() const
{
    if (m_tenderId.isEmpty() || m_tenderId == QLatin1String("0"))
        return {};
    switch (m_tenderStatus) {
    case 0:
        return tr("Available");
    case 1:
        return tr("Canceled");
    case 4:
        return tr("Updated");
    default:
        return {};
    }
}
