#pragma once

#include <QMetaType>
#include <QObject>

// A horizontal span of the planning calendar, measured in day columns: it
// starts xBegin columns from the left edge of the first day and is
// partOfWeek columns wide. The service computes both.
struct PlanningCalendarEvent
{
    Q_GADGET
    Q_PROPERTY(double xBegin READ readXBegin CONSTANT)
    Q_PROPERTY(double partOfWeek READ readPartOfWeek CONSTANT)

public:
    double xBegin = 0;
    double partOfWeek = 0;

    double readXBegin() const { return xBegin; }
    double readPartOfWeek() const { return partOfWeek; }

    friend bool operator==(const PlanningCalendarEvent &a, const PlanningCalendarEvent &b)
    {
        return a.xBegin == b.xBegin && a.partOfWeek == b.partOfWeek;
    }
};

Q_DECLARE_METATYPE(PlanningCalendarEvent)
