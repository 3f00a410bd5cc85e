#pragma once

#include "ImportFuelCardsModel.h"

// Imports EFS fuel-card transactions from the CSV file EFS sends; the
// preview shows sixteen columns of each, newest first, and why a row cut
// short is not saved.
class EFSFuelCardsModel : public ImportFuelCardsModel
{
    Q_OBJECT

public:
    explicit EFSFuelCardsModel(QObject *parent = nullptr);

    void parseCSV(const QString &path) override;

protected:
    QList<QVariant> previewRow(const QVariantMap &transaction) const override;
};
