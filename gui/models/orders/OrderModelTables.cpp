#include "OrderModel.h"

void OrderModel::connectTables()
{ }
void OrderModel::onIdChanged()
{
    EditModel::onIdChanged();
}
void OrderModel::initFieldsModel()
{
    EditModel::initFieldsModel();
}
void OrderModel::initTabsModel()
{
    EditModel::initTabsModel();
}
void OrderModel::loadTabsCounters()
{ }
void OrderModel::updateIFTATable()
{ }
void OrderModel::updateMovementsTable()
{ }
void OrderModel::setEtaFreeDay(const QDate &day)
{
    if (m_etaFreeDay == day)
        return;
    m_etaFreeDay = day;
    Q_EMIT etaFreeDayChanged();
}
void OrderModel::setBillToCustomerId(const QString &id)
{
    const DB::ForeignKey key(id);
    if (key == m_billToCustomerId)
        return;
    m_billToCustomerId = key;
    Q_EMIT billToCustomerIdChanged();
}
void OrderModel::setCarrierId(const QString &id)
{
    if (m_carrierId == id)
        return;
    m_carrierId = id;
    Q_EMIT carrierIdChanged();
}
void OrderModel::setMainGroup(const QString &group)
{
    if (m_mainGroup == group)
        return;
    m_mainGroup = group;
    Q_EMIT mainGroupChanged();
}
