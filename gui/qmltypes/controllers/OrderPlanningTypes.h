/*
 * Registers OrderPlanning with QML from outside the class's own header.
 */
#pragma once

#include "models/planning/OrderPlanning.h"

#include <QQmlEngine>

struct OrderPlanningForeign
{
    Q_GADGET
    QML_FOREIGN(OrderPlanning)
    QML_NAMED_ELEMENT(OrderPlanning)
};
