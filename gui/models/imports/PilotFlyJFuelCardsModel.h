#pragma once

#include "ImportFuelCardsModel.h"

// Imports Pilot Flying J fuel-card transactions from the workbook Pilot
// Flying J sends, newest first. A ".csv" file is not sent: it only ends
// the load.
class PilotFlyJFuelCardsModel : public ImportFuelCardsModel
{
    Q_OBJECT

public:
    explicit PilotFlyJFuelCardsModel(QObject *parent = nullptr);

    void parseXLSX(const QString &path) override;

protected:
    QList<QVariant> previewRow(const QVariantMap &transaction) const override;
};
