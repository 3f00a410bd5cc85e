/*
 * Hands the shared one-time charge model its edit page, the trucks collection, the id key and the
 * edit right.
 */
#include "TruckChargeModel.h"

#include "tools/rights/RightsChecker.h"

TruckChargeModel::TruckChargeModel(QObject *parent)
    : AssetChargeModel(QStringLiteral("qrc:///qml/pages/edit/TruckChargePage.qml"),
        { "trucks", "truckId", RightsChecker::TruckChargesEdit, false }, parent)
{ }

#include "moc_TruckChargeModel.cpp"
