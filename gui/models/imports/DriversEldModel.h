#pragma once

#include "DriversModel.h"

// Imports the drivers of one of the company's ELD provider accounts: the
// service lists what the account knows, each becomes an unticked preview
// row sorted by first name (names and licences upper-cased, the phone in
// E.164 where it is a number), and the ticked drivers are saved with their
// ELD link and the account's id, so a driver linked before is updated. Only
// the answer to the latest load fills the preview; the load ends with
// processing off, not with loaded().
class DriversEldModel : public DriversModel
{
    Q_OBJECT

public:
    explicit DriversEldModel(QObject *parent = nullptr);

    // Empties the preview at once: the account's list replaces it.
    void parseFromProvider(const uint &providerId) override;
};
