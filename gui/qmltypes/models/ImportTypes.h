#pragma once

#include "models/imports/EldProvidersComboBox.h"
#include "models/imports/ImportModel.h"

#include <QQmlEngine>

// The import sources of the driver and truck lists.
struct EldProvidersComboBoxForeign
{
    Q_GADGET
    QML_FOREIGN(EldProvidersComboBox)
    QML_NAMED_ELEMENT(EldProvidersComboBox)
};

// The base of the imports the import window drives; made by ImportFactory.
struct ImportModelForeign
{
    Q_GADGET
    QML_FOREIGN(ImportModel)
    QML_NAMED_ELEMENT(ImportModel)
};
