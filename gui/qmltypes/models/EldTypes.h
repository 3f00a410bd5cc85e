#pragma once

#include "models/eld/EldLog.h"
#include "models/eld/EldMenuModel.h"
#include "models/eld/GPSTabModel.h"

#include <QQmlEngine>

struct EldMenuModelForeign
{
    Q_GADGET
    QML_FOREIGN(EldMenuModel)
    QML_NAMED_ELEMENT(EldMenuModel)
};

struct GPSTabModelForeign
{
    Q_GADGET
    QML_FOREIGN(GPSTabModel)
    QML_NAMED_ELEMENT(GPSTabModel)
};

// Made by the screens that show a truck; QML reads its values.
struct EldLogForeign
{
    Q_GADGET
    QML_FOREIGN(EldLog)
    QML_NAMED_ELEMENT(EldLog)
    QML_UNCREATABLE("An ELD log comes from the screen that shows the truck.")
};
