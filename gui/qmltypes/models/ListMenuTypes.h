/*
 * Registers ListMenuItemsModel as a named QML element from outside its class.
 */
#pragma once

#include "models/lists/ListMenuItemsModel.h"

#include <QQmlEngine>

struct ListMenuItemsModelForeign
{
    Q_GADGET
    QML_FOREIGN(ListMenuItemsModel)
    QML_NAMED_ELEMENT(ListMenuItemsModel)
};
