#pragma once

#include "tools/analytics/GoogleAnalyticsTracker.h"

#include <QQmlEngine>

// Tracker: a tracker object made for the engine, which keeps it for its
// lifetime; the events it sends share the process-wide analytics state.
struct GoogleAnalyticsTrackerForeign
{
    Q_GADGET
    QML_FOREIGN(GoogleAnalyticsTracker)
    QML_NAMED_ELEMENT(Tracker)
    QML_SINGLETON

public:
    static GoogleAnalyticsTracker *create(QQmlEngine *engine, QJSEngine *js)
    {
        return GoogleAnalyticsTracker::qmlInstance(engine, js);
    }
};
