/*
 * Builds eight dated columns for a chosen week and keeps the mark on today and the passed share of
 * the day current. initModel() fills the columns and then calls updatePartOfDay(), which restarts
 * a single-shot timer for as long as today is among them. Each timeout runs the same update again,
 * so the refresh ends by itself once today leaves the shown days, and the next initModel() can
 * start it again.
 */
#include "PlanningCalendarDaysModel.h"

#include "tools/converters/DateHelper.h"
#include "tools/timing/Timing.h"

#include <algorithm>

PlanningCalendarDaysModel::PlanningCalendarDaysModel(QObject *parent)
    : QAbstractListModel(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(Timing::ms(minuteMs));
    connect(&m_timer, &QTimer::timeout, this, &PlanningCalendarDaysModel::updatePartOfDay);
    initModel(0);
}

void PlanningCalendarDaysModel::initModel(int weekNumber)
{
    // QT_TR_NOOP only marks the names for translation; tr() translates them when the columns are
    // built.
    static const char *const names[] = {
        QT_TR_NOOP("Mon"),
        QT_TR_NOOP("Tue"),
        QT_TR_NOOP("Wed"),
        QT_TR_NOOP("Thu"),
        QT_TR_NOOP("Fri"),
        QT_TR_NOOP("Sat"),
        QT_TR_NOOP("Sun"),
        QT_TR_NOOP("Mon"),
    };
    beginResetModel();
    m_days.clear();
    const QDate today = DateHelper::currentServerDate();
    // Column 1 is the Monday of the chosen week, column 8 the Monday after.
    const QDate monday = today.addDays(7 * qint64(weekNumber) + 1 - today.dayOfWeek());
    for (int column = 0; column < 8; ++column) {
        const QDate date = monday.addDays(column);
        m_days.append(
            Day { QStringLiteral("%1 %2").arg(tr(names[column]), date.toString(QStringLiteral("M/d/yy"))),
                date, date == today });
    }
    updatePartOfDay();
    endResetModel();
}

void PlanningCalendarDaysModel::updatePartOfDay()
{
    const QDateTime now = DateHelper::currentServerDateTime();
    const bool todayShown = std::any_of(
        m_days.cbegin(), m_days.cend(), [&now](const Day &day) { return day.date == now.date(); });
    if (!todayShown) {
        // Also after a tick past the shown days: the day that was today is
        // not any more.
        updateCurrentDate();
        // The timer may still be pending from a week that did show today. m_partOfDay keeps its
        // last value.
        m_timer.stop();
        return;
    }
    // Seconds are ignored: 18:00 gives 1080 / 1440 = 0.75.
    const double part = (now.time().hour() * 60 + now.time().minute()) / 1440.0;
    // The share only falls when a new day begins, as from 1439 / 1440 at 23:59 to 0 at 00:00.
    if (m_partOfDay > part) // midnight has passed since the last update
        updateCurrentDate();
    m_partOfDay = part;
    Q_EMIT partOfDayChanged();
    m_timer.start();
}

void PlanningCalendarDaysModel::updateCurrentDate()
{
    const QDate today = DateHelper::currentServerDate();
    bool changed = false;
    for (Day &day : m_days) {
        const bool current = day.date == today;
        changed = changed || current != day.isCurrentDate;
        day.isCurrentDate = current;
    }
    // Views are told only when a flag really moved, and only about that role, since the texts stay
    // the same.
    if (changed && !m_days.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_days.size()) - 1), { IsCurrentDateRole });
}

int PlanningCalendarDaysModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_days.size());
}

QVariant PlanningCalendarDaysModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_days.size())
        return QVariant();
    const Day &day = m_days.at(index.row());
    switch (role) {
    case DayRole:
        return day.text;
    case IsCurrentDateRole:
        return day.isCurrentDate;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> PlanningCalendarDaysModel::roleNames() const
{
    return { { DayRole, "day" }, { IsCurrentDateRole, "isCurrentDate" } };
}

#include "moc_PlanningCalendarDaysModel.cpp"
