/*
 * Exposes RightsChecker to QML under the name Rights, as a singleton whose object create() takes
 * from qmlInstance().
 */
#pragma once

#include "tools/rights/RightsChecker.h"

#include <QQmlEngine>

// Rights: the process-wide RightsChecker itself.
struct RightsCheckerForeign
{
    Q_GADGET
    QML_FOREIGN(RightsChecker)
    QML_NAMED_ELEMENT(Rights)
    QML_SINGLETON

public:
    static RightsChecker *create(QQmlEngine *engine, QJSEngine *js)
    {
        return RightsChecker::qmlInstance(engine, js);
    }
};
