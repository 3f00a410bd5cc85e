#pragma once

#include "models/lists/MultiComboBoxModel.h"

// The truck status filter of the planning trucks table: a truck passes when
// it has an order of a checked status (Assigned, In Progress, Delivered) on
// the current day. Values are the order status numbers.
class TruckStatusModel : public MultiComboBoxModel
{
    Q_OBJECT

public:
    explicit TruckStatusModel(QObject *parent = nullptr);
};
