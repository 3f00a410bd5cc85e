#pragma once

#include "models/groups/GroupEditModel.h"

// The edit model of one order group ("order-groups[/<id>]"): a name and a
// colour.
class OrderGroupsEditModel : public GroupEditModel
{
    Q_OBJECT

public:
    explicit OrderGroupsEditModel(QObject *parent = nullptr);
};
