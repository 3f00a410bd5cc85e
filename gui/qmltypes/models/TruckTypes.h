#pragma once

#include "models/fleet/ReassignmentModel.h"

#include <QQmlEngine>

// The check list of assets a truck's save takes from other trucks; the
// truck record owns it.
struct ReassignmentModelForeign
{
    Q_GADGET
    QML_FOREIGN(ReassignmentModel)
    QML_NAMED_ELEMENT(ReassignmentModel)
    QML_UNCREATABLE("The truck record owns its reassignment list.")
};
