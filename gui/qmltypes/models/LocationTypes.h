#pragma once

#include "models/locations/LocationOpenHoursModel.h"

#include <QQmlEngine>

// The weekly opening hours of a location, as its page's card edits them.
struct LocationOpenHoursModelForeign
{
    Q_GADGET
    QML_FOREIGN(LocationOpenHoursModel)
    QML_NAMED_ELEMENT(LocationOpenHoursModel)
};
