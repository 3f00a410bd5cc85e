/*
 * Exposes the base class's owner key as driverId and supplies its error texts; the property
 * announces changes through the shared dataChanged, so no state or signal is added here.
 */
#pragma once

#include "InventoryItemModel.h"

// An inventory item of a driver ("drivers/<id>/inventory").
class DriverInventoryModel : public InventoryItemModel
{
    Q_OBJECT
    Q_PROPERTY(QString driverId READ driverId WRITE setDriverId NOTIFY dataChanged)

public:
    explicit DriverInventoryModel(QObject *parent = nullptr);

    QString driverId() const { return ownerKey(); }
    void setDriverId(const QString &id) { setOwnerKey(id); }

protected:
    QString notFoundText() const override { return tr("Not found!"); }
    QString noOwnerText() const override { return tr("The item has no driver."); }
};
