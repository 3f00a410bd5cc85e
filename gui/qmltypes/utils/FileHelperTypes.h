/*
 * Registers FileHelper with QML as a singleton from outside its class; create() hands the engine
 * whatever qmlInstance() returns.
 */
#pragma once

#include "tools/files/FileHelper.h"

#include <QQmlEngine>

// FileHelper: the process-wide small file operations.
struct FileHelperForeign
{
    Q_GADGET
    QML_FOREIGN(FileHelper)
    QML_NAMED_ELEMENT(FileHelper)
    QML_SINGLETON

public:
    static FileHelper *create(QQmlEngine *engine, QJSEngine *js)
    {
        return FileHelper::qmlInstance(engine, js);
    }
};
