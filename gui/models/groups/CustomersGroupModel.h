#pragma once

#include "GroupEditModel.h"

// The edit model of one customer group ("customer-groups[/<id>]"): a name
// only, customer groups have no colour.
class CustomersGroupModel : public GroupEditModel
{
    Q_OBJECT

public:
    explicit CustomersGroupModel(QObject *parent = nullptr);

protected:
    bool coloured() const override { return false; }
};
