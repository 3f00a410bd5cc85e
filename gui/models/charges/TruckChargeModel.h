/*
 * Gives the base's asset key the name truckId for QML; both accessors forward to the base, so this
 * class holds no copy of the id.
 */
#pragma once

#include "AssetChargeModel.h"

// A one-time charge of one truck ("trucks/<id>/charges").
class TruckChargeModel : public AssetChargeModel
{
    Q_OBJECT
    Q_PROPERTY(QString truckId READ truckId WRITE setTruckId NOTIFY dataChanged)

public:
    explicit TruckChargeModel(QObject *parent = nullptr);

    QString truckId() const { return assetKey(); }
    void setTruckId(const QString &id) { setAssetKey(id); }

protected:
    QString noAssetText() const override { return tr("The charge has no truck."); }
};
