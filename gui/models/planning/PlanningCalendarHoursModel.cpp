/*
 * Turns a number of parts per day into the hour labels between those parts, and offers the
 * interval choices in a separate list model. initModel() rebuilds the labels inside a model reset,
 * and data() serves them under a single role.
 */
#include "PlanningCalendarHoursModel.h"

#include "models/lists/ComboBoxListModel.h"

PlanningCalendarHoursModel::PlanningCalendarHoursModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_timeIntervalModel(new ComboBoxListModel(this))
{
    // The text gives the length of a part, but the stored value is the number of parts: "8 hours"
    // carries 3.
    m_timeIntervalModel->addItem(tr("24 hours"), int(TwentyFourHours));
    m_timeIntervalModel->addItem(tr("12 hours"), int(TwelveHours));
    m_timeIntervalModel->addItem(tr("8 hours"), int(EightHours));
    m_timeIntervalModel->addItem(tr("2 hours"), int(TwoHours));
}

void PlanningCalendarHoursModel::initModel(TimeInterval timeInterval)
{
    beginResetModel();
    m_hours.clear();
    m_timeInterval = timeInterval;
    // A day cut into more than 24 parts would have a step of 0 hours.
    if (timeInterval > 0 && timeInterval <= 24) {
        const int step = 24 / timeInterval;
        // Starting at step leaves out midnight: 3 parts give a step of 8 and the labels 08:00 and
        // 16:00, while 12 parts give eleven labels, 02:00 to 22:00.
        for (int hour = step; hour < 24; hour += step)
            m_hours.append(QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0')));
    }
    endResetModel();
}

int PlanningCalendarHoursModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_hours.size());
}

QVariant PlanningCalendarHoursModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_hours.size() || role != HourRole)
        return QVariant();
    return m_hours.at(index.row());
}

QHash<int, QByteArray> PlanningCalendarHoursModel::roleNames() const
{
    return { { HourRole, "hour" } };
}

#include "moc_PlanningCalendarHoursModel.cpp"
