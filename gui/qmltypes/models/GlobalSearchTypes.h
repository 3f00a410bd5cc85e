/*
 * Registers GlobalSearchModel as a named QML element from outside its class.
 */
#pragma once

#include "models/search/GlobalSearchModel.h"

#include <QQmlEngine>

struct GlobalSearchModelForeign
{
    Q_GADGET
    QML_FOREIGN(GlobalSearchModel)
    QML_NAMED_ELEMENT(GlobalSearchModel)
};
