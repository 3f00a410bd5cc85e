/*
 * Turns a chosen period number into a pair of dates. The constructor lists the named periods, and
 * calculatePeriod() works out both ends from one reading of today's date and the configured week
 * type. Periods still running end today, while the "last" week, month, quarter and year cover the
 * whole span. Dates can also be set one by one, each real change being announced through the
 * signal that both properties share.
 */
#include "CustomPeriodListModel.h"

#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/DateHelper.h"

namespace {
QDate endOfMonth(const QDate &date)
{
    return QDate(date.year(), date.month(), date.daysInMonth());
}

// The first day of the quarter that holds the date.
QDate startOfQuarter(const QDate &date)
{
    // Integer division does the rounding: May gives 3 * (7 / 3) - 2 = 4, so April; December gives
    // 3 * (14 / 3) - 2 = 10, so October.
    return QDate(date.year(), 3 * ((date.month() + 2) / 3) - 2, 1);
}
} // namespace

CustomPeriodListModel::CustomPeriodListModel(QObject *parent)
    : ComboBoxListModel(parent)
{
    addItem(tr("This Week"), int(ThisWeek));
    addItem(tr("Last Week"), int(LastWeek));
    addItem(tr("This Month"), int(ThisMonth));
    addItem(tr("Last Month"), int(LastMonth));
    addItem(tr("This Quarter"), int(ThisQuarter));
    addItem(tr("Last Quarter"), int(LastQuarter));
    addItem(tr("Last 6 Months"), int(LastSixMonths));
    addItem(tr("This Year"), int(ThisYear));
    addItem(tr("Last Year"), int(LastYear));
}

void CustomPeriodListModel::setDateFrom(const QDate &date)
{
    if (m_dateFrom == date)
        return;
    m_dateFrom = date;
    Q_EMIT dateChanged();
}

void CustomPeriodListModel::setDateTo(const QDate &date)
{
    if (m_dateTo == date)
        return;
    m_dateTo = date;
    Q_EMIT dateChanged();
}

void CustomPeriodListModel::setCustomDate(bool on)
{
    if (m_customDate == on)
        return;
    m_customDate = on;
    // addItem() refuses an equal entry, so switching off and on again does not list it twice.
    if (on)
        addItem(tr("Custom"), int(Custom));
    Q_EMIT customDateChanged();
}

void CustomPeriodListModel::calculatePeriod(int period)
{
    const bool sundayFirst = ConfigurationManager::getInstance()
                                 ->getValue(ConfigurationManager::OrderPlanningWeekType)
                                 .toString()
        == QLatin1String("sun-sat");
    const QDate today = DateHelper::currentServerDate();
    // Days since the week began: Qt counts Monday 1 ... Sunday 7.
    const int dayOfWeek = today.dayOfWeek();
    // On a Wednesday (3) this is 3 days back to Sunday or 2 back to Monday; on a Sunday (7) it is
    // 0 or 6.
    const int sinceStart = sundayFirst ? dayOfWeek % 7 : dayOfWeek - 1;
    const QDate weekStart = today.addDays(-sinceStart);

    switch (period) {
    case ThisWeek:
        m_dateFrom = weekStart;
        m_dateTo = today;
        break;
    case LastWeek:
        m_dateFrom = weekStart.addDays(-7);
        m_dateTo = m_dateFrom.addDays(6);
        break;
    case ThisMonth:
        m_dateFrom = QDate(today.year(), today.month(), 1);
        m_dateTo = today;
        break;
    case LastMonth: {
        // addMonths() shortens the day where needed, so 31 March lands on the last day of February
        // and not back in March; January leads to December of the year before.
        const QDate month = today.addMonths(-1);
        m_dateFrom = QDate(month.year(), month.month(), 1);
        m_dateTo = endOfMonth(month);
        break;
    }
    case ThisQuarter:
        m_dateFrom = startOfQuarter(today);
        m_dateTo = today;
        break;
    case LastQuarter:
        // From 15 May this goes to 15 February and so to 1 January; two months on is 1 March,
        // whose month end is 31 March.
        m_dateFrom = startOfQuarter(today.addMonths(-3));
        m_dateTo = endOfMonth(m_dateFrom.addMonths(2));
        break;
    case LastSixMonths:
        m_dateFrom = today.addMonths(-6);
        m_dateTo = today;
        break;
    case ThisYear:
        m_dateFrom = QDate(today.year(), 1, 1);
        m_dateTo = today;
        break;
    case LastYear:
        m_dateFrom = QDate(today.year() - 1, 1, 1);
        m_dateTo = QDate(today.year() - 1, 12, 31);
        break;
    default:
        break;
    }
    // The cases write the fields directly instead of calling the setters, so listeners hear once,
    // after both dates are in place, and do not read a half-changed pair.
    Q_EMIT dateChanged();
}

#include "moc_CustomPeriodListModel.cpp"
