#pragma once

#include "models/changes/ChangesLogModel.h"

#include <QQmlEngine>

// One entry of the change log, read-only ("changes_log" window).
struct ChangesLogModelForeign
{
    Q_GADGET
    QML_FOREIGN(ChangesLogModel)
    QML_NAMED_ELEMENT(ChangesLogModel)
    QML_UNCREATABLE("made by the edit factory")
};
