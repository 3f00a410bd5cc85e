#pragma once

#include "tools/printing/PrintHelper.h"

#include <QQmlEngine>

// PrintHelper: the process-wide print button state and printFile.
struct PrintHelperForeign
{
    Q_GADGET
    QML_FOREIGN(PrintHelper)
    QML_NAMED_ELEMENT(PrintHelper)
    QML_SINGLETON

public:
    static PrintHelper *create(QQmlEngine *engine, QJSEngine *js)
    {
        return PrintHelper::qmlInstance(engine, js);
    }
};
