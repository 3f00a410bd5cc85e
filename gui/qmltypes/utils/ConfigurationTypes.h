/*
 * Exposes the configuration manager to QML as the singleton Config, with create() passing the
 * engine's request on to qmlInstance().
 */
#pragma once

#include "tools/configuration/ConfigurationManager.h"

#include <QQmlEngine>

// Config: the process-wide ConfigurationManager itself.
struct ConfigurationManagerForeign
{
    Q_GADGET
    QML_FOREIGN(ConfigurationManager)
    QML_NAMED_ELEMENT(Config)
    QML_SINGLETON

public:
    // The engine looks for this exact signature, so a changed parameter or return type would stop
    // it being found.
    static ConfigurationManager *create(QQmlEngine *engine, QJSEngine *js)
    {
        return ConfigurationManager::qmlInstance(engine, js);
    }
};
