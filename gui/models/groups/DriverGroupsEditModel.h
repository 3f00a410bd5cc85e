#pragma once

#include "GroupEditModel.h"

// The edit model of one driver group ("driver-groups[/<id>]").
class DriverGroupsEditModel : public GroupEditModel
{
    Q_OBJECT

public:
    explicit DriverGroupsEditModel(QObject *parent = nullptr);
};
