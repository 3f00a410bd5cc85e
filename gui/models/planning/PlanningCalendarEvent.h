#pragma once

#include <QMetaType>
#include <QObject>

// One bar of the planning calendar: where it starts, in calendar cells, and
// its length as a share of the period shown.
struct PlanningCalendarEvent
{
    Q_GADGET
    Q_PROPERTY(double xBegin MEMBER xBegin)
    Q_PROPERTY(double partOfWeek MEMBER partOfWeek)

public:
    double xBegin = 0;
    double partOfWeek = 0;

    friend bool operator==(const PlanningCalendarEvent &a, const PlanningCalendarEvent &b)
    {
        return a.xBegin == b.xBegin && a.partOfWeek == b.partOfWeek;
    }
};

Q_DECLARE_METATYPE(PlanningCalendarEvent)
