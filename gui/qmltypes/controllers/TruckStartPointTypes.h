/*
 * Makes TruckStartPointFinder a named QML type, wrapped as a foreign type.
 */
#pragma once

#include "models/dispatch/TruckStartPointFinder.h"

#include <QQmlEngine>

struct TruckStartPointFinderForeign
{
    Q_GADGET
    QML_FOREIGN(TruckStartPointFinder)
    QML_NAMED_ELEMENT(TruckStartPointFinder)
};
