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

// The pictures of an invoicing company by name: Preferences.CompanyLogo, ...
struct PreferencesEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(PreferencesModel)
    QML_NAMED_ELEMENT(Preferences)
    QML_UNCREATABLE("holds the picture kinds of the company preferences")
};

struct HighlightsModelForeign
{
    Q_GADGET
    QML_FOREIGN(HighlightsModel)
    QML_NAMED_ELEMENT(HighlightsModel)
    QML_UNCREATABLE("held by the company preferences")
};
