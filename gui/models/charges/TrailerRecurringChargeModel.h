/*
 * Exposes the base's asset key as trailerId and supplies the periods a trailer charge can recur
 * at; the id itself stays in the base.
 */
#pragma once

#include "AssetRecurringChargeModel.h"

// A recurring charge of one trailer ("trailers/<id>/recurring-charges").
class TrailerRecurringChargeModel : public AssetRecurringChargeModel
{
    Q_OBJECT
    Q_PROPERTY(QString trailerId READ trailerId WRITE setTrailerId NOTIFY dataChanged)

public:
    enum Recurring {
        Weekly = 1,
        Biweekly = 2,
        Monthly = 3,
        Quarterly = 4,
    };
    // Registers the keys with the meta-object system; QMetaEnum::fromType in the constructor does
    // not compile without it.
    Q_ENUM(Recurring)

    explicit TrailerRecurringChargeModel(QObject *parent = nullptr);

    static QString getRecurringName(Recurring value) { return recurringName(int(value)); }

    QString trailerId() const { return assetKey(); }
    void setTrailerId(const QString &id) { setAssetKey(id); }

protected:
    QString noAssetText() const override { return tr("The recurring charge has no trailer."); }
};
