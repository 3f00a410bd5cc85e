#pragma once

#include <QAbstractListModel>
#include <QDate>
#include <QList>
#include <QTimer>

// The day columns of the planning calendar: Monday to the Monday after it of
// one week, which of them is today on the company's calendar, and how much of
// today has passed (refreshed every minute while today is shown).
class PlanningCalendarDaysModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(double partOfDay READ partOfDay NOTIFY partOfDayChanged)

public:
    static constexpr int minuteMs = 60000;

    struct Day
    {
        QString text; // "Mon 5/11/26"
        QDate date;
        bool isCurrentDate = false;
    };

    enum Roles {
        DayRole = Qt::UserRole + 1, // 257 "day"
        IsCurrentDateRole,          // 258 "isCurrentDate"
    };

    explicit PlanningCalendarDaysModel(QObject *parent = nullptr);

    // Shows the week `weekNumber` weeks after the current one (negative:
    // before it).
    Q_INVOKABLE void initModel(int weekNumber = 0);

    // (hour * 60 + minute) / 1440 of now, at the last update.
    double partOfDay() const { return m_partOfDay; }
    bool isTimerActive() const { return m_timer.isActive(); }

    // Sets the today flags from the company's calendar.
    void updateCurrentDate();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void partOfDayChanged();

private Q_SLOTS:
    void updatePartOfDay();

private:
    QList<Day> m_days;
    double m_partOfDay = 0.0;
    QTimer m_timer;
};
