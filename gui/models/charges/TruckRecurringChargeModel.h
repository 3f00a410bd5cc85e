/*
 * Exposes the base's asset key as truckId and supplies the periods a truck charge can recur at;
 * the id itself stays in the base.
 */
#pragma once

#include "AssetRecurringChargeModel.h"

// A recurring charge of one truck ("trucks/<id>/recurring-charges").
class TruckRecurringChargeModel : public AssetRecurringChargeModel
{
    Q_OBJECT
    Q_PROPERTY(QString truckId READ truckId WRITE setTruckId NOTIFY dataChanged)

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

    explicit TruckRecurringChargeModel(QObject *parent = nullptr);

    static QString getRecurringName(Recurring value) { return recurringName(int(value)); }

    QString truckId() const { return assetKey(); }
    void setTruckId(const QString &id) { setAssetKey(id); }

protected:
    QString noAssetText() const override { return tr("The recurring charge has no truck."); }
};
