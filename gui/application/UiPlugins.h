#pragma once

// Imports the statically linked plugins of the user interface: the
// documents (module "qml") and the shared controls and dialogs they are
// built from. Include it in exactly one source of a program that links
// ferrow_uiplugin.
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(qmlPlugin)
Q_IMPORT_QML_PLUGIN(ferrow_componentsPlugin)
Q_IMPORT_QML_PLUGIN(ferrow_components_dialogsPlugin)
