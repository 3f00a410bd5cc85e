/*
 * Checks the calendar's day, hour and item models by reading them through their roles and
 * comparing whole lists. The day tests pin the clock first, build the model, then move the clock
 * and let the model's own timer notice the change; initTestCase shortens that timer so the waits
 * stay brief. The pinned time is state shared by the whole run and is cleared only at the end, so
 * a test that depends on the date has to set its own. The hour and item tests need no clock.
 */
#include "common/TestEnvironment.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/planning/PlanningCalendarDaysModel.h"
#include "models/planning/PlanningCalendarHoursModel.h"
#include "models/planning/PlanningCalendarItemsModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/DateHelper.h"
#include "tools/timing/Timing.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// A wall-clock time of the company (Chicago).
void setNow(const QDate &date, const QTime &time)
{
    // The zone is named so that the instant does not depend on the machine. It has to agree with
    // the TimeZone setting made in initTestCase, or a time close to midnight could fall on another
    // day for the model.
    DateHelper::setFixedDateTime(QDateTime(date, time, QTimeZone("America/Chicago")));
}

// Reads column 0 only and turns each value into text, so the number 12 and the string "12" look
// alike. Where the type matters it needs a check of its own, as in intervalChoices().
QStringList texts(const QAbstractItemModel &model, int role)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result.append(model.index(row, 0).data(role).toString());
    return result;
}

// Collects every flagged row instead of stopping at the first, so comparing with a one-row list
// also proves that no second row is flagged. An empty list means that today is not among the days
// shown.
QList<int> currentRows(const PlanningCalendarDaysModel &model)
{
    QList<int> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.index(row).data(PlanningCalendarDaysModel::IsCurrentDateRole).toBool())
            rows.append(row);
    }
    return rows;
}

// Eight days, from a Monday to the next one inclusive. Monday 18 May is therefore row 7 here and
// would be row 0 of the following week.
const QStringList weekOf11May { "Mon 5/11/26", "Tue 5/12/26", "Wed 5/13/26", "Thu 5/14/26", "Fri 5/15/26",
    "Sat 5/16/26", "Sun 5/17/26", "Mon 5/18/26" };
} // namespace

class TestPlanningCalendar : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        ConfigurationManager::getInstance()->setTemporaryValue(
            ConfigurationManager::TimeZone, QStringLiteral("America/Chicago"));
        // The minute timer ticks every 60 ms.
        Timing::setScale(0.001);
    }

    void cleanupTestCase() { DateHelper::setFixedDateTime(QDateTime()); }

    void weeks_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("week");
        QTest::addColumn<QStringList>("days");
        QTest::addColumn<QList<int>>("current");

        QTest::newRow("Wednesday 13 May") << QDate(2026, 5, 13) << 0 << weekOf11May << QList<int> { 2 };
        // Sunday closes the week that began six days earlier, hence row 6; it does not open a new
        // one.
        QTest::newRow("Sunday 17 May") << QDate(2026, 5, 17) << 0 << weekOf11May << QList<int> { 6 };
        // Week 0 would begin on 18 May itself, so -1 goes back to 11 May, and today is the closing
        // Monday in row 7.
        QTest::newRow("Monday 18 May, the week before")
            << QDate(2026, 5, 18) << -1 << weekOf11May << QList<int> { 7 };
        // The week of 17 May begins on 11 May; seven days less is 4 May. The last row, 11 May, is
        // still before today, so no row is flagged.
        QTest::newRow("the week before 17 May")
            << QDate(2026, 5, 17) << -1
            << QStringList { "Mon 5/4/26", "Tue 5/5/26", "Wed 5/6/26", "Thu 5/7/26", "Fri 5/8/26",
                   "Sat 5/9/26", "Sun 5/10/26", "Mon 5/11/26" }
            << QList<int> {};
        // 16 December 2026 is a Wednesday whose Monday is the 14th; two weeks on gives the 28th,
        // and the year changes at row 4.
        QTest::newRow("two weeks on, over the year's end")
            << QDate(2026, 12, 16) << 2
            << QStringList { "Mon 12/28/26", "Tue 12/29/26", "Wed 12/30/26", "Thu 12/31/26", "Fri 1/1/27",
                   "Sat 1/2/27", "Sun 1/3/27", "Mon 1/4/27" }
            << QList<int> {};
    }

    void weeks()
    {
        QFETCH(QDate, today);
        QFETCH(int, week);
        QFETCH(QStringList, days);
        QFETCH(QList<int>, current);

        setNow(today, QTime(18, 30));
        PlanningCalendarDaysModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The timer already runs before initModel() is called: a new model starts out on the
        // current week, which midnightTickMovesToday() relies on.
        QVERIFY(model.isTimerActive());
        // 18:30 is 18 * 60 + 30 = 1110 minutes of the day's 1440.
        QCOMPARE(model.partOfDay(), 1110.0 / 1440.0);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.initModel(week);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(texts(model, PlanningCalendarDaysModel::DayRole), days);
        QCOMPARE(currentRows(model), current);
        // The timer is kept only for a week that contains today; in the other weeks there is no
        // flag to move.
        QCOMPARE(model.isTimerActive(), !current.isEmpty());
        // The role numbers are written out, counting from Qt::UserRole + 1 = 257, so that
        // reordering the enum shows up here.
        QCOMPARE(model.roleNames(), (QHash<int, QByteArray> { { 257, "day" }, { 258, "isCurrentDate" } }));
    }

    void midnightTickMovesToday()
    {
        setNow(QDate(2026, 5, 13), QTime(23, 59, 50));
        PlanningCalendarDaysModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(currentRows(model), QList<int> { 2 });
        // Seconds are dropped: 23:59:50 counts as minute 1439.
        QCOMPARE(model.partOfDay(), 1439.0 / 1440.0);

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy part(&model, &PlanningCalendarDaysModel::partOfDayChanged);
        // Moving the clock emits nothing by itself. The model sees the new date at its next timer
        // tick, which the wait lets run.
        setNow(QDate(2026, 5, 14), QTime(0, 0, 20));
        QVERIFY(changed.wait());
        // One signal spans all eight rows and names a single role, so it covers both the row
        // losing the flag (2) and the row gaining it (3).
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), 7);
        QCOMPARE(changed.first().at(2).value<QList<int>>(),
            QList<int> { PlanningCalendarDaysModel::IsCurrentDateRole });
        QCOMPARE(currentRows(model), QList<int> { 3 });
        // Polled, so that the check does not depend on which of the two signals comes first within
        // a tick.
        QTRY_COMPARE(part.count(), 1);
        QCOMPARE(model.partOfDay(), 0.0);
        QVERIFY(model.isTimerActive());

        // Later ticks of the same day change no flag.
        part.clear();
        // The clock stands still, yet a tick still emits partOfDayChanged. Waiting for it proves
        // that a tick has passed; without it the unchanged count below would mean nothing.
        QVERIFY(part.wait());
        QCOMPARE(changed.count(), 1);
    }

    void tickPastTheWeekClearsTodayAndStops()
    {
        setNow(QDate(2026, 5, 18), QTime(23, 59, 30));
        PlanningCalendarDaysModel model;
        // Shows 11 to 18 May with today in row 7. The shown week does not follow the date, so
        // after midnight today lies beyond the last row.
        model.initModel(-1);
        QCOMPARE(currentRows(model), QList<int> { 7 });
        QVERIFY(model.isTimerActive());

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        setNow(QDate(2026, 5, 19), QTime(0, 0, 10));
        QVERIFY(changed.wait());
        QCOMPARE(currentRows(model), QList<int> {});
        QVERIFY(!model.isTimerActive());
    }

    void hourLabels_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<QStringList>("labels");

        QTest::newRow("24 hours") << 0 << QStringList {};
        QTest::newRow("12 hours") << 2 << QStringList { "12:00" };
        // The interval is the number of parts the day is cut into. Three parts give a step of 24 /
        // 3 = 8 hours, and only the marks between parts are labelled: 08:00 and 16:00, without the
        // day's start and end.
        QTest::newRow("8 hours") << 3 << QStringList { "08:00", "16:00" };
        QTest::newRow("2 hours") << 12
                                 << QStringList { "02:00", "04:00", "06:00", "08:00", "10:00", "12:00",
                                        "14:00", "16:00", "18:00", "20:00", "22:00" };
        QTest::newRow("one hour") << 24
                                  << QStringList { "01:00", "02:00", "03:00", "04:00", "05:00", "06:00",
                                         "07:00", "08:00", "09:00", "10:00", "11:00", "12:00", "13:00",
                                         "14:00", "15:00", "16:00", "17:00", "18:00", "19:00", "20:00",
                                         "21:00", "22:00", "23:00" };
        // Finer than an hour would be a step of 0 hours: no labels.
        QTest::newRow("25 parts") << 25 << QStringList {};
        QTest::newRow("negative") << -3 << QStringList {};
    }

    void hourLabels()
    {
        QFETCH(int, interval);
        QFETCH(QStringList, labels);

        PlanningCalendarHoursModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.timeInterval(), 0);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.initModel(PlanningCalendarHoursModel::TimeInterval(interval));
        // The reset is expected even for interval 0, where the list is empty both before and
        // after.
        QCOMPARE(reset.count(), 1);
        QCOMPARE(texts(model, PlanningCalendarHoursModel::HourRole), labels);
        // The interval is kept as given, even when it yields no labels, as with 25 and -3.
        QCOMPARE(model.timeInterval(), interval);
        QCOMPARE(model.roleNames(), (QHash<int, QByteArray> { { 257, "hour" } }));
    }

    void intervalChoices()
    {
        PlanningCalendarHoursModel model;
        const ComboBoxListModel *choices = model.timeIntervalModel();
        // The list of choices is a child of the hours model and is destroyed with it.
        QCOMPARE(choices->parent(), &model);
        QCOMPARE(texts(*choices, ComboBoxListModel::TextRole),
            (QStringList { "24 hours", "12 hours", "8 hours", "2 hours" }));
        QCOMPARE(texts(*choices, ComboBoxListModel::ValueRole), (QStringList { "0", "2", "3", "12" }));
        // The helper compares text, so the integer type is checked separately.
        QCOMPARE(choices->index(3).data(ComboBoxListModel::ValueRole).typeId(), QMetaType::Int);
    }

    void items()
    {
        PlanningCalendarItemsModel::registerMetaTypes();
        // Declared before the models so that it is destroyed after them. Both are its children on
        // the stack and must leave it first, or it would try to delete them.
        QObject owner;
        PlanningCalendarItemsModel model(&owner);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        PlanningCalendarItemsModel::PlanningCalendarItem item;
        // Larger than a signed 32-bit integer can hold (2147483647), so an id squeezed through int
        // would not come back intact.
        item.itemId = 4000000000u;
        item.parentId = 12;
        item.parentProperty = QStringLiteral("stops");
        item.tableName = QStringLiteral("orders");
        item.title = QStringLiteral("NW-1001");
        item.itemColor = QStringLiteral("#4caf50");
        item.toolTipValue = QStringLiteral("Chicago to Omaha");
        item.orderEvent = PlanningCalendarEvent { 1.5, 0.25 };
        item.deliveryOverlap = PlanningCalendarEvent { 1.7, 0.05 };
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.setItems({ item, PlanningCalendarItemsModel::PlanningCalendarItem() });
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.rowCount(), 2);

        const QModelIndex first = model.index(0);
        QCOMPARE(first.data(257), QVariant::fromValue(4000000000u));
        QCOMPARE(first.data(257).typeId(), QMetaType::UInt);
        QCOMPARE(first.data(267), QVariant::fromValue(12u));
        QCOMPARE(first.data(268).toString(), QStringLiteral("stops"));
        QCOMPARE(first.data(258).toString(), QStringLiteral("orders"));
        QCOMPARE(first.data(259).toString(), QStringLiteral("NW-1001"));
        QCOMPARE(first.data(260).toString(), QStringLiteral("#4caf50"));
        QCOMPARE(first.data(261).toString(), QStringLiteral("Chicago to Omaha"));
        QCOMPARE(first.data(262).value<PlanningCalendarEvent>(), (PlanningCalendarEvent { 1.5, 0.25 }));
        QCOMPARE(first.data(266).value<PlanningCalendarEvent>(), (PlanningCalendarEvent { 1.7, 0.05 }));
        QCOMPARE(first.data(263).value<PlanningCalendarEvent>(), PlanningCalendarEvent());
        QVERIFY(!first.data(Qt::DisplayRole).isValid());
        // The twelve roles run from 257 to 268, so 269 is the first number past them.
        QVERIFY(!first.data(269).isValid());
        QCOMPARE(model.index(1).data(262).value<PlanningCalendarEvent>().xBegin, 0.0);
        QCOMPARE(model.roleNames().size(), 12);
        QCOMPARE(model.roleNames().value(262), QByteArray("orderEvent"));

        // A copy takes over the parent as well as the rows.
        const PlanningCalendarItemsModel copy(model);
        QCOMPARE(copy.parent(), &owner);
        QCOMPARE(copy.rowCount(), 2);
        QCOMPARE(copy.index(0).data(259).toString(), QStringLiteral("NW-1001"));
    }

    void eventsAreReadOnlyForQml()
    {
        const QMetaObject &meta = PlanningCalendarEvent::staticMetaObject;
        for (const char *name : { "xBegin", "partOfWeek" }) {
            // An unknown name gives index -1 and so an invalid property, which makes a renamed
            // property fail at the next check with its name in the message.
            const QMetaProperty property = meta.property(meta.indexOfProperty(name));
            QVERIFY2(property.isValid(), name);
            QVERIFY(property.isConstant());
            QVERIFY(!property.isWritable());
        }
        const PlanningCalendarEvent event { 2.0, 0.5 };
        QCOMPARE(meta.property(meta.indexOfProperty("partOfWeek")).readOnGadget(&event), QVariant(0.5));
    }
};

// Runs on a QCoreApplication, which gives the timers an event loop without needing a display.
QTEST_GUILESS_MAIN(TestPlanningCalendar)
#include "tst_planningcalendar.moc"
