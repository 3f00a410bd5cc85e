#pragma once

#include "tools/update/Updater.h"

#include <QQmlEngine>

// Updater: the process-wide Updater itself, kept by the process.
struct UpdaterForeign
{
    Q_GADGET
    QML_FOREIGN(Updater)
    QML_NAMED_ELEMENT(Updater)
    QML_SINGLETON

public:
    static Updater *create(QQmlEngine *engine, QJSEngine *js) { return Updater::qmlInstance(engine, js); }
};
