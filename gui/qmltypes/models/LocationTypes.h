#pragma once

#include "models/locations/LocationModel.h"
#include "models/locations/LocationOpenHoursModel.h"

#include <QQmlEngine>

// The weekly opening hours of a location, as its page's card edits them.
struct LocationOpenHoursModelForeign
{
    Q_GADGET
    QML_FOREIGN(LocationOpenHoursModel)
    QML_NAMED_ELEMENT(LocationOpenHoursModel)
};

// The edit model of one location.
struct LocationModelForeign
{
    Q_GADGET
    QML_FOREIGN(LocationModel)
    QML_NAMED_ELEMENT(LocationModel)
};
