#pragma once

#include "models/reports/MovementsHistory.h"

#include <QQmlEngine>

// The movements history page's controller.
struct MovementsHistoryForeign
{
    Q_GADGET
    QML_FOREIGN(MovementsHistory)
    QML_NAMED_ELEMENT(MovementsHistory)
};
