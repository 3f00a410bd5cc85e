#pragma once

#include "models/fleet/ReassignmentModel.h"
#include "models/fleet/TruckModel.h"

#include <QQmlEngine>

// The truck record behind the truck page.
struct TruckModelForeign
{
    Q_GADGET
    QML_FOREIGN(TruckModel)
    QML_NAMED_ELEMENT(TruckModel)
};

// The check list of assets a truck's save takes from other trucks; the
// truck record owns it.
struct ReassignmentModelForeign
{
    Q_GADGET
    QML_FOREIGN(ReassignmentModel)
    QML_NAMED_ELEMENT(ReassignmentModel)
    QML_UNCREATABLE("The truck record owns its reassignment list.")
};
