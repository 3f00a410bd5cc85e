#pragma once

#include "tools/timing/TimingHelper.h"

#include <QQmlEngine>

// Timing.ms(nominal): the scaled timer interval of a delay of the documents.
struct TimingHelperForeign
{
    Q_GADGET
    QML_FOREIGN(TimingHelper)
    QML_NAMED_ELEMENT(Timing)
    QML_SINGLETON

public:
    static TimingHelper *create(QQmlEngine *, QJSEngine *) { return new TimingHelper; }
};
