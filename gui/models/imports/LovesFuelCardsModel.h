#pragma once

#include "ImportFuelCardsModel.h"

// Imports LOVEs fuel-card transactions from the CSV file LOVEs sends; the
// preview shows 23 columns of each, newest first. It has no meta-object of
// its own: its texts are translated as the base's.
class LovesFuelCardsModel : public ImportFuelCardsModel
{
public:
    explicit LovesFuelCardsModel(QObject *parent = nullptr);

    void parseCSV(const QString &path) override;

protected:
    QList<QVariant> previewRow(const QVariantMap &transaction) const override;
};
