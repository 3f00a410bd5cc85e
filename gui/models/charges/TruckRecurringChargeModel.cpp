/*
 * Sets up the shared recurring charge model for trucks, passing the meta-enum of Recurring so that
 * the base can work with its keys.
 */
#include "TruckRecurringChargeModel.h"

#include "tools/rights/RightsChecker.h"

TruckRecurringChargeModel::TruckRecurringChargeModel(QObject *parent)
    : AssetRecurringChargeModel(QStringLiteral("qrc:/qml/pages/edit/TruckRecurringChargePage.qml"),
        { "trucks", "truckId", RightsChecker::TruckChargesEdit, false, QMetaEnum::fromType<Recurring>() },
        parent)
{ }

#include "moc_TruckRecurringChargeModel.cpp"
