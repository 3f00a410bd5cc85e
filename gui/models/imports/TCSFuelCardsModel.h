#pragma once

#include "ImportFuelCardsModel.h"

// Imports TCS fuel-card transactions from TCS's CSV file: amount, quantity,
// price and discount of six product groups per purchase, newest first.
class TCSFuelCardsModel : public ImportFuelCardsModel
{
    Q_OBJECT

public:
    explicit TCSFuelCardsModel(QObject *parent = nullptr);

    void parseCSV(const QString &path) override;

protected:
    QList<QVariant> previewRow(const QVariantMap &transaction) const override;
};
