#include "OrderModel.h"

void OrderModel::sendSMS()
{ }
void OrderModel::sendEmail()
{ }
void OrderModel::sendInChat()
{ }
void OrderModel::fillMainGroups()
{ }
void OrderModel::fillSalesModel()
{ }
void OrderModel::updateTargetCost()
{ }
void OrderModel::updatePickupDeliveryInfo()
{ }
void OrderModel::updateStopsTable(bool)
{ }
void OrderModel::updateStopsTable()
{
    updateStopsTable(false);
}
void OrderModel::loadDefaultInvoiceDate()
{ }
void OrderModel::resetStartPoint()
{ }
void OrderModel::trackingInfo()
{ }
void OrderModel::startOrderTracking()
{ }
void OrderModel::stopTracking()
{ }
void OrderModel::trackingEmailPreview()
{ }
QDateTime OrderModel::dateToFindTruckStartPoint() const
{
    return {};
}
