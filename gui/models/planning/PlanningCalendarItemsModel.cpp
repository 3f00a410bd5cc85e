#include "PlanningCalendarItemsModel.h"

void PlanningCalendarItemsModel::registerMetaTypes()
{
    qRegisterMetaType<PlanningCalendarEvent>("PlanningCalendarEvent");
    qRegisterMetaType<QList<PlanningCalendarItemsModel::PlanningCalendarItem>>(
        "QList<PlanningCalendarItemsModel::PlanningCalendarItem>");
}
