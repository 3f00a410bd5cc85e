/*
 * Turns a choice of sending time into a label for the combo box and into a date-time on the
 * service's clock. The constructor fills the list once; a timer then renames its rows at each
 * service midnight and starts itself again. Labels and dates both use the enum value as the number
 * of days to add, so they name the same day.
 */
#include "ScheduleSendModel.h"

#include "models/lists/ComboBoxListModel.h"
#include "tools/converters/DateHelper.h"
#include "tools/timing/Timing.h"

#include <QLocale>
#include <QTimer>

namespace {

// 86,400,000 milliseconds, which fits an int.
constexpr int dayMs = 24 * 60 * 60 * 1000;

} // namespace

ScheduleSendModel::ScheduleSendModel(QObject *parent, bool beta)
    : QObject(parent)
    , m_sendTimeModel(new ComboBoxListModel(this))
    , m_midnight(new QTimer(this))
    , m_beta(beta)
{
    m_sendTimeModel->clear();
    // Walks the enum by number, so its values must stay without gaps from Immediately to Custom.
    for (int time = Immediately; time <= Custom; ++time)
        m_sendTimeModel->addItem(getSendTimeName(SendTime(time)), time);
    // The day names belong to the service's date: a page left open over
    // midnight would otherwise offer "Friday" and send on Saturday.
    m_midnight->setSingleShot(true);
    connect(m_midnight, &QTimer::timeout, this, [this] {
        renameDays();
        scheduleRename();
    });
    scheduleRename();
}

void ScheduleSendModel::scheduleRename()
{
    // At 23:59:00 service time 86,340,000 ms have passed, so 60,000 remain. Working this out anew
    // for every run keeps delays from adding up.
    const int sinceMidnight = DateHelper::currentServerDateTime().time().msecsSinceStartOfDay();
    m_midnight->start(Timing::ms(dayMs - sinceMidnight));
}

void ScheduleSendModel::renameDays()
{
    for (int row = 0; row < m_sendTimeModel->rowCount(); ++row) {
        const QModelIndex index = m_sendTimeModel->index(row, 0);
        const auto time = SendTime(m_sendTimeModel->data(index, ComboBoxListModel::ValueRole).toInt());
        // Only the text changes; the row and its value stay, so a selection by value still holds.
        m_sendTimeModel->setData(index, getSendTimeName(time), ComboBoxListModel::TextRole);
    }
}

void ScheduleSendModel::setSend(bool send)
{
    if (m_send == send)
        return;
    m_send = send;
    Q_EMIT sendChanged();
}

void ScheduleSendModel::setSendTime(SendTime time)
{
    if (m_sendTime == time)
        return;
    m_sendTime = time;
    Q_EMIT sendChanged();
}

void ScheduleSendModel::setSendCustomDate(const QDateTime &date)
{
    if (m_sendCustomDate == date)
        return;
    m_sendCustomDate = date;
    Q_EMIT sendChanged();
}

QAbstractListModel *ScheduleSendModel::sendTimeModel() const
{
    return m_sendTimeModel;
}

QDateTime ScheduleSendModel::getSendDate(SendTime time) const
{
    switch (time) {
    case Tomorrow:
    case DayAfterTomorrow:
    case NextDay: {
        // The enum value is the day count: on a Friday, NextDay (3) gives Monday at 8:00.
        QDateTime date = DateHelper::currentServerDateTime().addDays(int(time));
        date.setTime(QTime(morningHour, 0));
        return date;
    }
    case Custom: {
        if (!m_sendCustomDate.isValid())
            return {};
        QDateTime date = m_sendCustomDate;
        // Drops seconds and milliseconds: 14:35:42 becomes 14:35:00.
        date.setTime(QTime(date.time().hour(), date.time().minute()));
        return date;
    }
    case Immediately:
        break;
    }
    return {};
}

QString ScheduleSendModel::getSendTimeName(SendTime time) const
{
    QString name;
    switch (time) {
    case Immediately:
        return tr("Immediately");
    case Tomorrow:
        name = tr("Tomorrow");
        break;
    case DayAfterTomorrow:
    case NextDay:
        // QDate and QLocale both count the days from Monday as 1, so the number passes straight
        // through.
        name = QLocale().dayName(DateHelper::currentServerDate().addDays(int(time)).dayOfWeek());
        break;
    case Custom:
        name = tr("Custom");
        break;
    default:
        return {};
    }
    return m_beta ? name + tr(" (beta)") : name;
}

#include "moc_ScheduleSendModel.cpp"
