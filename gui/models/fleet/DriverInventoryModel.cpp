/*
 * Ties the shared inventory item model to drivers and "driverId".
 */
#include "DriverInventoryModel.h"

DriverInventoryModel::DriverInventoryModel(QObject *parent)
    : InventoryItemModel(QStringLiteral("drivers"), QStringLiteral("driverId"), parent)
{ }

#include "moc_DriverInventoryModel.cpp"
