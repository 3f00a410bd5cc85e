/*
 * Registers the two planning models under names that QML can refer to but not instantiate;
 * instances reach a page from C++.
 */
#pragma once

#include "models/planning/TruckStatusModel.h"
#include "models/planning/WeekModel.h"

#include <QQmlEngine>

struct TruckStatusModelForeign
{
    Q_GADGET
    QML_FOREIGN(TruckStatusModel)
    QML_NAMED_ELEMENT(TruckStatusModel)
    QML_UNCREATABLE("The planning controller makes it.")
};

struct WeekModelForeign
{
    Q_GADGET
    QML_FOREIGN(WeekModel)
    QML_NAMED_ELEMENT(WeekModel)
    QML_UNCREATABLE("The planning controller makes it.")
};
