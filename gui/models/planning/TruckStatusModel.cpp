/*
 * Fills the multiple-choice list once, in the constructor, with three order statuses. Name and
 * number of each entry both come from OrderModel, so the filter follows that enum; only the
 * explaining texts are written out here.
 */
#include "TruckStatusModel.h"

#include "models/orders/OrderModel.h"

TruckStatusModel::TruckStatusModel(QObject *parent)
    : MultiComboBoxModel(parent)
{
    add(OrderModel::getStatusName(OrderModel::Assigned), QString(),
        tr("Truck is assigned to the Order with Assigned status on the current day"),
        int(OrderModel::Assigned), false);
    add(OrderModel::getStatusName(OrderModel::InProgress), QString(),
        tr("Truck is assigned to the Order with In Progress status on the current day"),
        int(OrderModel::InProgress), false);
    add(OrderModel::getStatusName(OrderModel::Delivered), QString(),
        tr("Truck is assigned to the Order with Delivered status on the current day"),
        int(OrderModel::Delivered), false);
}

#include "moc_TruckStatusModel.cpp"
