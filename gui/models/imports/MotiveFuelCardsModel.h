#pragma once

#include "ImportFuelCardsModel.h"

// Imports Motive fuel-card transactions from Motive's CSV file: the card,
// driver, vehicle and merchant of each purchase, its totals and its three
// purchase lines, newest first.
class MotiveFuelCardsModel : public ImportFuelCardsModel
{
    Q_OBJECT

public:
    explicit MotiveFuelCardsModel(QObject *parent = nullptr);

    void parseCSV(const QString &path) override;

protected:
    QList<QVariant> previewRow(const QVariantMap &transaction) const override;
};
