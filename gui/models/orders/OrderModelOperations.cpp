#include "OrderModel.h"

// Status, connect and tender operations of the order. They are offered by
// the page once their service calls come into the program; until then
// each does nothing.

void OrderModel::markDispatched()
{ }
void OrderModel::orderInvoice(const QDate &)
{ }
void OrderModel::orderComplete()
{ }
void OrderModel::orderAvailable()
{ }
void OrderModel::orderHold(const QString &)
{ }
void OrderModel::orderHold()
{ }
void OrderModel::orderClear(bool, bool, bool)
{ }
void OrderModel::orderVoid(bool, bool, bool)
{ }
void OrderModel::orderRollBack(OrderModel::Status)
{ }
void OrderModel::orderRollBack()
{ }
void OrderModel::markTonu()
{ }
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

void OrderModel::updateAfterDispatch()
{ }
