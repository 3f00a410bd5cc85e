/*
 * Verifies the list of report periods and the date range that each one yields. The results depend
 * on process-wide state, namely the company's time zone, the week type setting and a fixed clock,
 * so the tests set what they need before calling calculatePeriod(). A table runs the periods
 * against chosen days, and further slots cover the time zone, hand-set dates and the optional
 * "Custom" entry.
 */
#include "common/TestEnvironment.h"
#include "models/lists/CustomPeriodListModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/DateHelper.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// Noon of a day in the company's zone (Chicago, as the demo company).
QDateTime noonInChicago(const QDate &date)
{
    // Noon is far from midnight on either side: it is 17:00 or 18:00 UTC, so the date is the same
    // in both zones and the table tests don't hinge on the conversion.
    return QDateTime(date, QTime(12, 0), QTimeZone("America/Chicago"));
}

// Takes a QVariant so that an invalid one can stand for a setting that was never made.
void setWeekType(const QVariant &weekType)
{
    ConfigurationManager::getInstance()->setTemporaryValue(
        ConfigurationManager::OrderPlanningWeekType, weekType);
}
} // namespace

class TestCustomPeriodListModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        // Fixes the zone for all slots, so the expected dates don't depend on the machine that
        // runs them.
        ConfigurationManager::getInstance()->setTemporaryValue(
            ConfigurationManager::TimeZone, QStringLiteral("America/Chicago"));
    }

    void cleanupTestCase() { DateHelper::setFixedDateTime(QDateTime()); }

    void entries()
    {
        CustomPeriodListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row)
            rows.append(model.index(row).data(ComboBoxListModel::TextRole).toString() + "="
                + model.index(row).data(ComboBoxListModel::ValueRole).toString());
        // Each value equals its row number and also the argument calculatePeriod() takes, so
        // reordering the entries would change their meaning. "Custom" is not among them by
        // default.
        QCOMPARE(rows,
            (QStringList { "This Week=0", "Last Week=1", "This Month=2", "Last Month=3", "This Quarter=4",
                "Last Quarter=5", "Last 6 Months=6", "This Year=7", "Last Year=8" }));
        QVERIFY(!model.customDate());
        // Building the list picks no period: both dates stay null until a calculation or a setter
        // fills them.
        QVERIFY(model.dateFrom().isNull());
        QVERIFY(model.dateTo().isNull());
    }

    void periods_data()
    {
        QTest::addColumn<QVariant>("weekType");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("period");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");

        const QVariant sunSat = QStringLiteral("sun-sat");
        const QVariant monSun = QStringLiteral("mon-sun");
        const QDate wednesday(2026, 5, 13);
        const QDate sunday(2026, 5, 17);
        // A current period ends today, not at its calendar end: the week from Sunday 10 May stops
        // at Wednesday the 13th instead of Saturday the 16th.
        QTest::newRow("sun-sat this week, Wednesday")
            << sunSat << wednesday << 0 << QDate(2026, 5, 10) << wednesday;
        // A past period is complete: 3 to 9 May is a full seven days, whatever today's weekday.
        QTest::newRow("sun-sat last week, Wednesday")
            << sunSat << wednesday << 1 << QDate(2026, 5, 3) << QDate(2026, 5, 9);
        QTest::newRow("mon-sun this week, Wednesday")
            << monSun << wednesday << 0 << QDate(2026, 5, 11) << wednesday;
        QTest::newRow("mon-sun last week, Wednesday")
            << monSun << wednesday << 1 << QDate(2026, 5, 4) << QDate(2026, 5, 10);
        // On a Sunday the Sunday-first week has just begun, so the range is that single day.
        QTest::newRow("sun-sat this week, Sunday") << sunSat << sunday << 0 << sunday << sunday;
        QTest::newRow("sun-sat last week, Sunday")
            << sunSat << sunday << 1 << QDate(2026, 5, 10) << QDate(2026, 5, 16);
        // The same Sunday closes a Monday-first week, so the start lies six days back, on 11 May.
        QTest::newRow("mon-sun this week, Sunday") << monSun << sunday << 0 << QDate(2026, 5, 11) << sunday;
        QTest::newRow("mon-sun last week, Sunday")
            << monSun << sunday << 1 << QDate(2026, 5, 4) << QDate(2026, 5, 10);
        // Only the exact text starts weeks on Sunday.
        QTest::newRow("Sun-Sat counts as Monday-first")
            << QVariant(QStringLiteral("Sun-Sat")) << wednesday << 0 << QDate(2026, 5, 11) << wednesday;
        QTest::newRow("unset counts as Monday-first")
            << QVariant() << wednesday << 1 << QDate(2026, 5, 4) << QDate(2026, 5, 10);
        QTest::newRow("this month") << monSun << wednesday << 2 << QDate(2026, 5, 1) << wednesday;
        QTest::newRow("last month") << monSun << wednesday << 3 << QDate(2026, 4, 1) << QDate(2026, 4, 30);
        // May belongs to the quarter that starts on 1 April.
        QTest::newRow("this quarter") << monSun << wednesday << 4 << QDate(2026, 4, 1) << wednesday;
        QTest::newRow("last quarter") << monSun << wednesday << 5 << QDate(2026, 1, 1) << QDate(2026, 3, 31);
        // Counts months back from today and keeps the day number, unlike "Last Month" and "Last
        // Quarter", which follow calendar limits.
        QTest::newRow("last 6 months") << monSun << wednesday << 6 << QDate(2025, 11, 13) << wednesday;
        QTest::newRow("this year") << monSun << wednesday << 7 << QDate(2026, 1, 1) << wednesday;
        QTest::newRow("last year") << monSun << wednesday << 8 << QDate(2025, 1, 1) << QDate(2025, 12, 31);
        // 31 March has no counterpart in February; the range must still be exactly 1 to 28
        // February.
        QTest::newRow("last month from 31 March")
            << monSun << QDate(2026, 3, 31) << 3 << QDate(2026, 2, 1) << QDate(2026, 2, 28);
        // Six months before 31 August would be 31 February, so the start falls back to the 28th,
        // the last day of that month in 2026.
        QTest::newRow("last 6 months from 31 August")
            << monSun << QDate(2026, 8, 31) << 6 << QDate(2026, 2, 28) << QDate(2026, 8, 31);
        // The quarter before January to March lies in the previous year, so the year has to change
        // too.
        QTest::newRow("last quarter in January")
            << monSun << QDate(2026, 1, 20) << 5 << QDate(2025, 10, 1) << QDate(2025, 12, 31);
    }

    void periods()
    {
        QFETCH(QVariant, weekType);
        QFETCH(QDate, today);
        QFETCH(int, period);
        QFETCH(QDate, from);
        QFETCH(QDate, to);

        // Week type and clock go in before the calculation, which reads both.
        setWeekType(weekType);
        DateHelper::setFixedDateTime(noonInChicago(today));
        CustomPeriodListModel model;
        QSignalSpy changed(&model, &CustomPeriodListModel::dateChanged);
        model.calculatePeriod(period);
        // Both ends of the range change, yet listeners get one signal and so never see a
        // half-updated range.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model.dateFrom(), from);
        QCOMPARE(model.dateTo(), to);
    }

    void todayIsTheCompanysDate()
    {
        // 02:00 UTC on 14 May is still 13 May in Chicago.
        setWeekType(QStringLiteral("mon-sun"));
        // Chicago is five hours behind UTC in May, so this is 21:00 on the 13th; taking the UTC
        // date would end the week a day late.
        DateHelper::setFixedDateTime(QDateTime(QDate(2026, 5, 14), QTime(2, 0), Qt::UTC));
        CustomPeriodListModel model;
        model.calculatePeriod(CustomPeriodListModel::ThisWeek);
        QCOMPARE(model.dateTo(), QDate(2026, 5, 13));
    }

    void customAndUnknownPeriodsKeepTheDates()
    {
        DateHelper::setFixedDateTime(noonInChicago(QDate(2026, 5, 13)));
        CustomPeriodListModel model;
        model.setDateFrom(QDate(2026, 2, 3));
        model.setDateTo(QDate(2026, 2, 9));
        QSignalSpy changed(&model, &CustomPeriodListModel::dateChanged);
        // 9 is the "Custom" entry, -1 and 10 belong to no entry; all three leave the range alone.
        for (int period : { 9, -1, 10 }) {
            model.calculatePeriod(period);
            QCOMPARE(model.dateFrom(), QDate(2026, 2, 3));
            QCOMPARE(model.dateTo(), QDate(2026, 2, 9));
        }
        // The signal is sent on each call even though no date moved.
        QCOMPARE(changed.count(), 3);

        // The setters differ from calculatePeriod() here: setting the date already held is silent,
        // and only a real change raises the count to 4.
        model.setDateFrom(QDate(2026, 2, 3));
        QCOMPARE(changed.count(), 3);
        model.setDateTo(QDate(2026, 2, 10));
        QCOMPARE(changed.count(), 4);
    }

    void customEntryIsAddedOnce()
    {
        CustomPeriodListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy custom(&model, &CustomPeriodListModel::customDateChanged);
        model.setCustomDate(true);
        model.setCustomDate(true);
        // The second call with the same state neither signals nor adds another row.
        QCOMPARE(custom.count(), 1);
        QCOMPARE(model.rowCount(), 10);
        QCOMPARE(model.index(9).data(ComboBoxListModel::TextRole).toString(), QStringLiteral("Custom"));
        QCOMPARE(model.index(9).data(ComboBoxListModel::ValueRole), QVariant(9));

        model.setCustomDate(false);
        QCOMPARE(custom.count(), 2);
        // Switching off sends the signal but leaves the row in place, so the flag and the presence
        // of the entry are separate things.
        QCOMPARE(model.rowCount(), 10);
        // On again: the entry is there already.
        model.setCustomDate(true);
        QCOMPARE(model.rowCount(), 10);
        // The widget takes it away itself.
        model.removeItem(9);
        QCOMPARE(model.rowCount(), 9);
    }
};

QTEST_GUILESS_MAIN(TestCustomPeriodListModel)
#include "tst_customperiodlistmodel.moc"
