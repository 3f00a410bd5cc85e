#pragma once

#include "tools/scheduling/ScheduledJobManager.h"

#include <QQmlEngine>

// ScheduledJobManager: the process-wide object itself, with its enumerations
// (ScheduledJobManager.Scheduled, ScheduledJobManager.Invoicing, ...).
struct ScheduledJobManagerForeign
{
    Q_GADGET
    QML_FOREIGN(ScheduledJobManager)
    QML_NAMED_ELEMENT(ScheduledJobManager)
    QML_SINGLETON

public:
    static ScheduledJobManager *create(QQmlEngine *engine, QJSEngine *js)
    {
        return ScheduledJobManager::qmlInstance(engine, js);
    }
};
