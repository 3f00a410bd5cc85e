#pragma once

#include "ComboBoxListModel.h"

#include <QDate>

// The period chooser of the dashboard charts: named periods ("This Week",
// "Last Month", ...) whose dates calculatePeriod() works out from today on the
// company's calendar, and a "Custom" entry for dates the user types.
class CustomPeriodListModel : public ComboBoxListModel
{
    Q_OBJECT
    Q_PROPERTY(QDate dateFrom READ dateFrom WRITE setDateFrom NOTIFY dateChanged)
    Q_PROPERTY(QDate dateTo READ dateTo WRITE setDateTo NOTIFY dateChanged)
    Q_PROPERTY(bool customDate READ customDate WRITE setCustomDate NOTIFY customDateChanged)

public:
    // The period numbers the entries stand for.
    enum Period {
        ThisWeek = 0,
        LastWeek = 1,
        ThisMonth = 2,
        LastMonth = 3,
        ThisQuarter = 4,
        LastQuarter = 5,
        LastSixMonths = 6,
        ThisYear = 7,
        LastYear = 8,
        Custom = 9,
    };

    explicit CustomPeriodListModel(QObject *parent = nullptr);

    QDate dateFrom() const { return m_dateFrom; }
    void setDateFrom(const QDate &date);
    QDate dateTo() const { return m_dateTo; }
    void setDateTo(const QDate &date);
    bool customDate() const { return m_customDate; }
    // On: adds the "Custom" entry (once). Off keeps it; the widget removes it.
    void setCustomDate(bool on);

    // Sets both dates for a period number and emits dateChanged(), also when
    // they stay as they were; Custom and unknown numbers keep them.
    void calculatePeriod(int period);

Q_SIGNALS:
    void dateChanged();
    void customDateChanged();

private:
    bool m_customDate = false;
    QDate m_dateFrom;
    QDate m_dateTo;
};
