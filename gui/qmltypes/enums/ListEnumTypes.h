#pragma once

#include "models/lists/ChargesTypeComboBoxListModel.h"
#include "models/lists/RecurringComboBoxListModel.h"
#include "models/planning/PlanningCalendarHoursModel.h"

#include <QQmlEngine>

// Recurring: how often a recurring charge repeats (Recurring.Weekly, ...).
struct RecurringComboBoxListModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(RecurringComboBoxListModel)
    QML_NAMED_ELEMENT(Recurring)
    QML_UNCREATABLE("Error: only enums")
};

// ChargesType: the kind of a charge (ChargesType.Deduction, ...).
struct ChargesTypeComboBoxListModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(ChargesTypeComboBoxListModel)
    QML_NAMED_ELEMENT(ChargesType)
    QML_UNCREATABLE("Error: only enums")
};

// PlanningCalendarHoursModel: the calendar's time intervals
// (PlanningCalendarHoursModel.EightHours, ...).
struct PlanningCalendarHoursModelEnumsForeign
{
    Q_GADGET
    QML_FOREIGN(PlanningCalendarHoursModel)
    QML_NAMED_ELEMENT(PlanningCalendarHoursModel)
    QML_UNCREATABLE("Error: only enums")
};
