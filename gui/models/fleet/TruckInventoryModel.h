/*
 * Gives InventoryItemModel a truck as its owner: truckId is another name for the base class's
 * owner key, and the missing-owner message speaks of a truck.
 */
#pragma once

#include "InventoryItemModel.h"

// An inventory item of a truck ("trucks/<id>/inventory").
class TruckInventoryModel : public InventoryItemModel
{
    Q_OBJECT
    Q_PROPERTY(QString truckId READ truckId WRITE setTruckId NOTIFY dataChanged)

public:
    explicit TruckInventoryModel(QObject *parent = nullptr);

    QString truckId() const { return ownerKey(); }
    void setTruckId(const QString &id) { setOwnerKey(id); }

protected:
    QString notFoundText() const override { return tr("Not found!"); }
    QString noOwnerText() const override { return tr("The item has no truck."); }
};
