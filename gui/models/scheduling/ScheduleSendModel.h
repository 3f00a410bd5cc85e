#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QObject>
#include <QString>

class ComboBoxListModel;
class QTimer;

// When something is to be sent: at once, tomorrow morning, on one of the two
// days after, or at a date and time the user picks. The choices are offered
// as a combo-box list whose day names follow the service's calendar (they are
// renamed at the service's midnight), and a choice turns into a date-time on
// the service's clock. The invoicing page and the pay runs hand the result to
// the service, which sends at that time.
class ScheduleSendModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool send READ send WRITE setSend NOTIFY sendChanged)
    Q_PROPERTY(ScheduleSendModel::SendTime sendTime READ sendTime WRITE setSendTime NOTIFY sendChanged)
    Q_PROPERTY(QDateTime sendCustomDate READ sendCustomDate WRITE setSendCustomDate NOTIFY sendChanged)
    Q_PROPERTY(QAbstractListModel *sendTimeModel READ sendTimeModel CONSTANT)

public:
    enum SendTime {
        Immediately = 0,
        Tomorrow = 1,
        DayAfterTomorrow = 2,
        NextDay = 3,
        Custom = 4,
    };
    Q_ENUM(SendTime)

    // The hour of the morning the day choices send at (service time).
    static constexpr int morningHour = 8;

    explicit ScheduleSendModel(QObject *parent = nullptr)
        : ScheduleSendModel(parent, false)
    { }
    // With `beta`, every choice but "Immediately" is marked " (beta)".
    ScheduleSendModel(QObject *parent, bool beta);

    bool send() const { return m_send; }
    void setSend(bool send);
    SendTime sendTime() const { return m_sendTime; }
    void setSendTime(SendTime time);
    QDateTime sendCustomDate() const { return m_sendCustomDate; }
    void setSendCustomDate(const QDateTime &date);
    QAbstractListModel *sendTimeModel() const;

    // The date-time of a choice, counted from the service's current time;
    // invalid for Immediately, an unknown value or Custom without a date.
    Q_INVOKABLE QDateTime getSendDate(ScheduleSendModel::SendTime time) const;
    QString getSendTimeName(SendTime time) const;
    QDateTime scheduledDate() const { return getSendDate(m_sendTime); }

Q_SIGNALS:
    void sendChanged();

private:
    void renameDays();
    void scheduleRename();

    ComboBoxListModel *m_sendTimeModel = nullptr;
    QTimer *m_midnight = nullptr;
    bool m_send = false;
    bool m_beta = false;
    QDateTime m_sendCustomDate;
    SendTime m_sendTime = Immediately;
};
