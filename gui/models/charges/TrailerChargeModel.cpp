/*
 * Hands the shared one-time charge model its edit page, the trailers collection, the id key and
 * the edit right.
 */
#include "TrailerChargeModel.h"

#include "tools/rights/RightsChecker.h"

TrailerChargeModel::TrailerChargeModel(QObject *parent)
    : AssetChargeModel(QStringLiteral("qrc:///qml/pages/edit/TrailerChargePage.qml"),
        { "trailers", "trailerId", RightsChecker::TrailerChargesEdit, true }, parent)
{ }

#include "moc_TrailerChargeModel.cpp"
