#pragma once

#include "models/scheduling/ScheduledShortListModel.h"

#include <QQmlEngine>

// The latest scheduled jobs of one type and action ("Scheduled" drop-down).
struct ScheduledShortListModelForeign
{
    Q_GADGET
    QML_FOREIGN(ScheduledShortListModel)
    QML_NAMED_ELEMENT(ScheduledShortListModel)
};
