/*
 * Ties the shared inventory item handling to "trucks" and "truckId".
 */
#include "TruckInventoryModel.h"

TruckInventoryModel::TruckInventoryModel(QObject *parent)
    : InventoryItemModel(QStringLiteral("trucks"), QStringLiteral("truckId"), parent)
{ }

#include "moc_TruckInventoryModel.cpp"
