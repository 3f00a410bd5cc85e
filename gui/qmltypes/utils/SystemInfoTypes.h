#pragma once

#include "tools/platform/SystemInfo.h"

#include <QQmlEngine>

// SystemInfo: a new object for the engine, which owns it.
struct SystemInfoForeign
{
    Q_GADGET
    QML_FOREIGN(SystemInfo)
    QML_NAMED_ELEMENT(SystemInfo)
    QML_SINGLETON

public:
    static SystemInfo *create(QQmlEngine *, QJSEngine *) { return new SystemInfo; }
};
