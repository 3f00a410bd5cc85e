/*
 * Registers ComboBoxListModel as a named QML element from outside its class.
 */
#pragma once

#include "models/lists/ComboBoxListModel.h"

#include <QQmlEngine>

struct ComboBoxListModelForeign
{
    Q_GADGET
    QML_FOREIGN(ComboBoxListModel)
    QML_NAMED_ELEMENT(ComboBoxListModel)
};
