#pragma once

#include "models/imports/EldProvidersComboBox.h"

#include <QQmlEngine>

// The import sources of the driver and truck lists.
struct EldProvidersComboBoxForeign
{
    Q_GADGET
    QML_FOREIGN(EldProvidersComboBox)
    QML_NAMED_ELEMENT(EldProvidersComboBox)
};
