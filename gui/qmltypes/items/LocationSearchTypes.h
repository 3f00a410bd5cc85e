#pragma once

#include "models/search/CompositeLocationSearchHelper.h"

#include <QQmlEngine>

// The helper of a location search field, made by the field itself.
struct CompositeLocationSearchHelperForeign
{
    Q_GADGET
    QML_FOREIGN(CompositeLocationSearchHelper)
    QML_NAMED_ELEMENT(CompositeLocationSearchHelper)
};
