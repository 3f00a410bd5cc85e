#pragma once

#include "ImportFuelCardsModel.h"

// Imports QuikQ fuel-card transactions from QuikQ's CSV file, newest first.
class QuikqFuelCardsModel : public ImportFuelCardsModel
{
    Q_OBJECT

public:
    explicit QuikqFuelCardsModel(QObject *parent = nullptr);

    void parseCSV(const QString &path) override;

protected:
    QList<QVariant> previewRow(const QVariantMap &transaction) const override;
};
