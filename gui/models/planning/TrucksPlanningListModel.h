#pragma once

#include "models/tables/HttpTableListModel.h"

#include <QDate>
#include <QList>

class PlanningCalendarDaysModel;
class PlanningCalendarHoursModel;
class PlanningCalendarItemsModel;

// The trucks table of the planning screen: one row per truck with its week,
// either as eight dated day columns (Monday to the Monday after) or as the
// one Calendar column that draws the truck's orders as bars. Sends the
// week, the truck status and driver group filters, the nearby search and the
// calendar switch with every page; the Calendar column's shown state is the
// switch. Each row gets the calendar items model of its bars (role
// "calendarItemsModel") and the per-row values the planning actions need.
class TrucksPlanningListModel : public HttpTableListModel
{
    Q_OBJECT
    Q_PROPERTY(int currentWeekNumber READ currentWeekNumber WRITE setCurrentWeekNumber NOTIFY
            currentWeekNumberChanged)
    Q_PROPERTY(
        bool calendarEnabled READ calendarEnabled WRITE setCalendarEnabled NOTIFY calendarEnabledChanged)
    Q_PROPERTY(QString truckStatuses READ truckStatuses WRITE setTruckStatuses NOTIFY filtersChanged)
    Q_PROPERTY(QString driverGroups READ driverGroups WRITE setDriverGroups NOTIFY filtersChanged)
    Q_PROPERTY(QObject *daysModel READ daysModel CONSTANT)
    Q_PROPERTY(QObject *hoursModel READ hoursModel CONSTANT)

public:
    // Column ids the table relies on.
    static constexpr int MondayColumn = 4;
    static constexpr int NextMondayColumn = 11;
    static constexpr int CalendarColumn = 25;
    static constexpr int CalendarItemsRole = Qt::UserRole + 1;

    explicit TrucksPlanningListModel(QObject *parent = nullptr);

    int currentWeekNumber() const { return m_currentWeekNumber; }
    // Rebuilds the day headers; the caller reloads.
    void setCurrentWeekNumber(int week);
    bool calendarEnabled() const { return m_calendarEnabled; }
    // Shows the Calendar column instead of the day columns (or back), then
    // reloads once.
    void setCalendarEnabled(bool enabled);
    QString truckStatuses() const { return m_truckStatuses; }
    void setTruckStatuses(const QString &statuses);
    QString driverGroups() const { return m_driverGroups; }
    void setDriverGroups(const QString &groups);
    QObject *daysModel() const;
    QObject *hoursModel() const;
    PlanningCalendarHoursModel *hours() const { return m_hoursModel; }

    // Stores the nearby search (trucks free around a ZIP code on a day,
    // within a radius in miles); a change reloads.
    Q_INVOKABLE void setNearbyFilters(const QString &zip, const QDate &date, int radius);
    QString nearbyZip() const { return m_zip; }
    QDate nearbyDate() const { return m_date; }
    int nearbyRadius() const { return m_radius; }
    // A PlanningCalendarHoursModel::TimeInterval; no reload.
    Q_INVOKABLE void setTimeInterval(int timeInterval);

    // The values of a loaded row; empty, 0 or false outside the rows.
    Q_INVOKABLE QString rowId(int row, bool useOffset) const override;
    Q_INVOKABLE QString rowId(int row) const { return rowId(row, true); }
    Q_INVOKABLE uint truckId(int row) const;
    Q_INVOKABLE QString driverName(int row) const;
    Q_INVOKABLE QString driverPhoneNumber(int row) const;
    Q_INVOKABLE QString driverId(int row) const;
    Q_INVOKABLE QString coDriverId(int row) const;
    Q_INVOKABLE QString trailerId(int row) const;
    Q_INVOKABLE QString movementOrderId(int row) const;
    Q_INVOKABLE QString companyId(int row) const;
    Q_INVOKABLE bool isLastMessageFromChat(int row) const;
    // The truck's posting id on the DAT load board; empty when not posted.
    Q_INVOKABLE QString postingIdDAT(int row) const;
    Q_INVOKABLE QString truckPlanningNotes(int row) const;
    // Saves the notes on the service (nothing when unchanged), then reloads.
    Q_INVOKABLE void setTruckPlanningNotes(int row, const QString &text);

    // The weekday of a day column (0 Monday ... 7 the Monday after); -1 for
    // any other column.
    static int getDayNumber(int columnId);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    QUrlQuery extraQueryParameters() const override;
    QStringList extraFields() const override;
    void handleResult(const HttpResult &result) override;
    QString headerName(int column) const override;
    void resetExtraHeaderLines() override;

Q_SIGNALS:
    void currentWeekNumberChanged();
    void calendarEnabledChanged();
    void filtersChanged();

private:
    void applyFilters();
    void detectCalendar();
    QVariant extraValue(int row, int k) const;
    int shownColumnId(int column) const;

    PlanningCalendarDaysModel *m_daysModel;
    PlanningCalendarHoursModel *m_hoursModel;
    QList<PlanningCalendarItemsModel *> m_calendars;
    int m_currentWeekNumber = 0;
    bool m_calendarEnabled = false;
    bool m_switchingColumns = false;
    QString m_truckStatuses;
    QString m_driverGroups;
    QString m_zip;
    QDate m_date;
    int m_radius = 0;
};
