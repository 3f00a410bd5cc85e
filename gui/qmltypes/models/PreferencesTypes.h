#pragma once

#include "models/preferences/HighlightsModel.h"
#include "models/preferences/PreferencesModel.h"

#include <QQmlEngine>

// The company preferences made by the edit factory, and the highlight rules
// they hold.
struct PreferencesModelForeign
{
    Q_GADGET
    QML_FOREIGN(PreferencesModel)
    QML_NAMED_ELEMENT(PreferencesModel)
    QML_UNCREATABLE("made by the edit factory")
};

struct HighlightsModelForeign
{
    Q_GADGET
    QML_FOREIGN(HighlightsModel)
    QML_NAMED_ELEMENT(HighlightsModel)
    QML_UNCREATABLE("held by the company preferences")
};
