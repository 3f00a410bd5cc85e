/*
 * Gives the base's asset key the name trailerId for QML; both accessors forward to the base, so
 * this class holds no copy of the id.
 */
#pragma once

#include "AssetChargeModel.h"

// A one-time charge of one trailer ("trailers/<id>/charges").
class TrailerChargeModel : public AssetChargeModel
{
    Q_OBJECT
    Q_PROPERTY(QString trailerId READ trailerId WRITE setTrailerId NOTIFY dataChanged)

public:
    explicit TrailerChargeModel(QObject *parent = nullptr);

    QString trailerId() const { return assetKey(); }
    void setTrailerId(const QString &id) { setAssetKey(id); }

protected:
    QString noAssetText() const override { return tr("The charge has no trailer."); }
};
