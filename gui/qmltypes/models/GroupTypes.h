#pragma once

#include "models/groups/CustomersGroupModel.h"
#include "models/groups/DriverGroupsEditModel.h"
#include "models/groups/HighlightSetsModel.h"
#include "models/groups/TruckGroupsEditModel.h"

#include <QQmlEngine>

// The edit models of one customer group, one driver group and one truck group.
struct CustomersGroupModelForeign
{
    Q_GADGET
    QML_FOREIGN(CustomersGroupModel)
    QML_NAMED_ELEMENT(CustomersGroupModel)
};

struct DriverGroupsEditModelForeign
{
    Q_GADGET
    QML_FOREIGN(DriverGroupsEditModel)
    QML_NAMED_ELEMENT(DriverGroupsEditModel)
};

struct TruckGroupsEditModelForeign
{
    Q_GADGET
    QML_FOREIGN(TruckGroupsEditModel)
    QML_NAMED_ELEMENT(TruckGroupsEditModel)
};

// The presets a truck group may carry, "Default" first.
struct HighlightSetsModelForeign
{
    Q_GADGET
    QML_FOREIGN(HighlightSetsModel)
    QML_NAMED_ELEMENT(HighlightSetsModel)
};
