#pragma once

#include "tools/converters/FileConverter.h"

#include <QQmlEngine>

// FileConverter: the process-wide document toolbox (types of files, Base64).
struct FileConverterForeign
{
    Q_GADGET
    QML_FOREIGN(FileConverter)
    QML_NAMED_ELEMENT(FileConverter)
    QML_SINGLETON

public:
    static FileConverter *create(QQmlEngine *engine, QJSEngine *js)
    {
        return FileConverter::qmlInstance(engine, js);
    }
};
