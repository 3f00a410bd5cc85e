#pragma once

#include "PlanningCalendarEvent.h"

#include <QList>
#include <QMetaType>
#include <QString>

// The items a truck's planning calendar draws. For now only the item record,
// which the truck-planning reply parser builds; the model itself comes with
// the planning pages.
class PlanningCalendarItemsModel
{
public:
    struct PlanningCalendarItem
    {
        qint32 id = 0;
        qint32 parentId = 0;
        QString parentProperty;
        QString tableName;
        QString title;
        QString color;
        QString toolTip;
        PlanningCalendarEvent orderEvent;
        PlanningCalendarEvent pickupDelay;
        PlanningCalendarEvent deliveryDelay;
        PlanningCalendarEvent pickupOverlap;
        PlanningCalendarEvent deliveryOverlap;
    };

    static void registerMetaTypes();
};

Q_DECLARE_METATYPE(PlanningCalendarItemsModel::PlanningCalendarItem)
Q_DECLARE_METATYPE(QList<PlanningCalendarItemsModel::PlanningCalendarItem>)
