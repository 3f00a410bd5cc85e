/*
 * Sets up the shared recurring charge model for trailers, passing the meta-enum of Recurring so
 * that the base can work with its keys.
 */
#include "TrailerRecurringChargeModel.h"

#include "tools/rights/RightsChecker.h"

TrailerRecurringChargeModel::TrailerRecurringChargeModel(QObject *parent)
    : AssetRecurringChargeModel(QStringLiteral("qrc:/qml/pages/edit/TrailerRecurringChargePage.qml"),
        { "trailers", "trailerId", RightsChecker::TrailerChargesEdit, true,
            QMetaEnum::fromType<Recurring>() },
        parent)
{ }

#include "moc_TrailerRecurringChargeModel.cpp"
