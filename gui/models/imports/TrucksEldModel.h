#pragma once

#include "TrucksModel.h"

// Imports the trucks of one of the company's ELD provider accounts, as the
// driver import does: sorted by unit number, texts upper-cased but the year
// and the fuel-type key, and saved with the ELD link (its id kept as text)
// and the account's id, so a truck linked before, or else of the same unit
// number, is updated.
class TrucksEldModel : public TrucksModel
{
    Q_OBJECT

public:
    explicit TrucksEldModel(QObject *parent = nullptr);

    // Empties the preview at once: the account's list replaces it.
    void parseFromProvider(const uint &providerId) override;
};
