#pragma once

#include "models/lists/MultiComboBoxModel.h"

// The company's EDI partnerships to tick in the tenders window's reset
// dialog: each shows its partnership identifier and stands for its record
// id. Loads once, when made; a failed load leaves it empty.
class PartnerShipsDialogModel : public MultiComboBoxModel
{
    Q_OBJECT

public:
    explicit PartnerShipsDialogModel(QObject *parent = nullptr);
};
