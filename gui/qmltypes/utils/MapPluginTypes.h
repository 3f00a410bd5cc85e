/*
 * Registers MapPluginSettings as a QML singleton; each engine that uses it gets a new, parentless
 * object and owns it.
 */
#pragma once

#include "models/maps/MapPluginSettings.h"

#include <QQmlEngine>

// MapPluginSettings: the service addresses behind MapPlugin.
struct MapPluginSettingsForeign
{
    Q_GADGET
    QML_FOREIGN(MapPluginSettings)
    QML_NAMED_ELEMENT(MapPluginSettings)
    QML_SINGLETON

public:
    static MapPluginSettings *create(QQmlEngine *, QJSEngine *) { return new MapPluginSettings; }
};
