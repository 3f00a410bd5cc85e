#pragma once

#include "models/dashboard/WidgetsListModel.h"

#include <QQmlEngine>

struct WidgetsListModelForeign
{
    Q_GADGET
    QML_FOREIGN(WidgetsListModel)
    QML_NAMED_ELEMENT(WidgetsListModel)
};
