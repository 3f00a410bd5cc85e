/*
 * Fills a fixed list of a blank entry and seven days, Monday first, and names single days.
 */
#include "WeekDayComboBoxListModel.h"

WeekDayComboBoxListModel::WeekDayComboBoxListModel(QObject *parent)
    : ComboBoxListModel(parent)
{
    // The keys are the WeekDay numbers written out: 1 is Monday and 7 is Sunday, as Qt's own day
    // numbers run. Keep them, the enum and getWeekDayName() in step.
    addItem(tr(" "), 0);
    addItem(tr("Monday"), 1);
    addItem(tr("Tuesday"), 2);
    addItem(tr("Wednesday"), 3);
    addItem(tr("Thursday"), 4);
    addItem(tr("Friday"), 5);
    addItem(tr("Saturday"), 6);
    addItem(tr("Sunday"), 7);
}

QString WeekDayComboBoxListModel::getWeekDayName(WeekDay value)
{
    switch (value) {
    case WeekDay::None:
        return tr(" ");
    case WeekDay::Monday:
        return tr("Monday");
    case WeekDay::Tuesday:
        return tr("Tuesday");
    case WeekDay::Wednesday:
        return tr("Wednesday");
    case WeekDay::Thursday:
        return tr("Thursday");
    case WeekDay::Friday:
        return tr("Friday");
    case WeekDay::Saturday:
        return tr("Saturday");
    case WeekDay::Sunday:
        return tr("Sunday");
    default:
        return QString();
    }
}

#include "moc_WeekDayComboBoxListModel.cpp"
