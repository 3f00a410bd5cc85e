#pragma once

#include "quickitems/charts/PieSlices.h"

#include <QQmlEngine>

// PieSlices: a pie series' slices set in one call, one object per engine.
struct PieSlicesForeign
{
    Q_GADGET
    QML_FOREIGN(PieSlices)
    QML_NAMED_ELEMENT(PieSlices)
    QML_SINGLETON

public:
    static PieSlices *create(QQmlEngine *engine, QJSEngine *js) { return PieSlices::create(engine, js); }
};
