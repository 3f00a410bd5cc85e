/*
 * Loads the gross, top lines and top customers charts from a local service and checks what they
 * hand to their views: bar sets or slices, labels, axis range and tool tips. A test either arms a
 * ready-made answer or stores orders, starts a load, and collects the chart's signals with spies;
 * loadBars does this for the bar charts. One session serves the whole class, and stored records
 * stay for the tests that follow. Tests on real orders therefore compare before with after, or use
 * a period in 2011 of their own.
 */
#include "common/DemoAccounts.h"
#include "common/SessionFixture.h"
#include "models/dashboard/DailyGrossBarChart.h"
#include "models/dashboard/TopTenCustomersPieChart.h"
#include "models/dashboard/TopTenRoutesBarChart.h"
#include "models/lists/ComboBoxListModel.h"
#include "tools/converters/DateHelper.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QColor>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// What a bar chart handed to its view in one load.
struct BarLoad
{
    // Runs parallel to sets: the title at an index belongs to the values at the same index.
    QStringList titles;
    QList<QVariantList> sets;
    double min = 0;
    double max = 0;
};

// Runs one load and gathers its signals in bars. The range signal is taken as the end of the load,
// so the bar sets have to be handed over before it. False means that the range never came or that
// the chart still counts as loading.
bool loadBars(WidgetBarChartModel &chart, BarLoad &bars)
{
    QSignalSpy appended(&chart, &WidgetBarChartModel::appendBarSet);
    QSignalSpy range(&chart, &WidgetBarChartModel::rangeChanged);
    chart.load();
    if (!range.wait())
        return false;
    // Tests reuse one BarLoad for several loads, so the previous result is dropped first.
    bars = {};
    for (const QList<QVariant> &set : appended) {
        bars.titles.append(set.at(0).toString());
        bars.sets.append(set.at(1).toList());
    }
    bars.min = range.first().at(0).toDouble();
    bars.max = range.first().at(1).toDouble();
    return !chart.loading();
}

QVariantList bodyOf(const QStringList &titles, const QList<double> &values = {})
{
    QVariantList rows;
    // A missing value counts as 1, so tests about labels can pass titles alone: titles a and b
    // with the single value 5 give 5 and 1.
    for (qsizetype i = 0; i < titles.size(); ++i)
        rows.append(QVariantMap { { "title", titles.at(i) }, { "value", values.value(i, 1) },
            { "tooltip", titles.at(i) + " tip" }, { "color", "#00ff00" } });
    return rows;
}

} // namespace

// The chart widgets against the local service: the gross by day and week
// on the service's calendar, the top lines and customers, their labels,
// ranges, tool tips and periods, and failed answers.
class TestChartWidgets : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase, so server() may not be called before that.
    std::unique_ptr<SessionFixture> session;
    LocalServer &server() { return session->server(); }

    // Returns the id of the stored record, or 0 if nothing was stored, so a test can pass the
    // result straight to QVERIFY.
    qint64 addRecord(const QString &path, const QVariantMap &record)
    {
        const QVariantList stored = server().addRecords(DemoAccounts::northwind, path, record);
        return stored.isEmpty() ? 0 : stored.first().toMap().value("id").toLongLong();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // If the sign-in fails here, Qt Test skips the test functions instead of letting each one
        // fail for the same reason.
        session = std::make_unique<SessionFixture>();
        QVERIFY2(session->start(DemoAccounts::admin), qPrintable(session->error()));
    }

    // Runs before each test, so a fault left unspent by a failed test cannot answer a request of
    // the next one.
    void init() { server().clearFaults(); }

    void dailyGrossOnTheServicesCalendar()
    {
        DailyGrossBarChart chart;
        BarLoad before;
        // The demo data may already hold orders for today, so the new order is measured as a
        // difference from this first load.
        QVERIFY(loadBars(chart, before));
        QCOMPARE(before.titles, (QStringList { "Last Week", "This Week" }));
        QCOMPARE(before.sets.at(0).size(), 7);
        QCOMPARE(before.sets.at(1).size(), 7);
        // Northwind's weeks run Sunday to Saturday; the categories hold the
        // bars of both sets.
        const QStringList shortNames = chart.barCategoriesXAxisShortName();
        // Two sets of seven days. Last week takes positions 0 to 6 and this week 7 to 13, which is
        // why Sunday stands at both 0 and 7.
        QCOMPARE(shortNames.size(), 14);
        QCOMPARE(shortNames.at(0), QString("Sun"));
        QCOMPARE(shortNames.at(7), QString("Sun"));
        // The service decides which day is today, so its date is used and not the clock of the
        // machine running the test.
        const QDate today = DateHelper::currentServerDate();
        // Qt counts Monday as 1 and Sunday as 7, and the remainder turns that into a week starting
        // on Sunday at 0. A Wednesday gives 3, so its category is at 7 + 3 = 10.
        const int index = today.dayOfWeek() % 7;
        QCOMPARE(chart.barCategoriesXAxisLongName().at(7 + index), QLocale::c().toString(today, "ddd MM/dd"));
        QCOMPARE(before.min, 0.0);

        // An order picked up today adds its rate to today's bar.
        QVERIFY(addRecord("orders",
            { { "orderNumber", "WG-DAILY-1" }, { "status", "Assigned" }, { "rate", 1234.5 },
                { "pickupDate", today.toString(Qt::ISODate) },
                { "deliveryDate", today.addDays(1).toString(Qt::ISODate) } }));
        BarLoad after;
        QVERIFY(loadBars(chart, after));
        // Only today's bar of this week may grow, and by exactly the new rate; last week's set has
        // to stay as it was.
        QCOMPARE(after.sets.at(1).at(index).toDouble() - before.sets.at(1).at(index).toDouble(), 1234.5);
        QCOMPARE(after.sets.at(0), before.sets.at(0));
        // The key is the set's title, an underscore and the bar's position in that set. Both
        // wordings are allowed, because other orders may fall on the same day.
        QVERIFY(chart.getToolTip(QString("This Week_%1").arg(index)).contains(" orders")
            || chart.getToolTip(QString("This Week_%1").arg(index)).endsWith("1 order"));
        QVERIFY(after.max >= after.sets.at(1).at(index).toDouble());

        // Weekly: eight bars in one set, each with its own tool tip.
        chart.setCalcPerDay(false);
        BarLoad weekly;
        QVERIFY(loadBars(chart, weekly));
        QCOMPARE(weekly.sets.size(), 1);
        QCOMPARE(weekly.sets.at(0).size(), 8);
        // The single set is named after its last category, the current week.
        QCOMPARE(weekly.titles.at(0), chart.barCategoriesXAxisLongName().last());
        QStringList tips;
        for (int i = 0; i < 8; ++i)
            tips.append(chart.getToolTip(weekly.titles.at(0) + "_" + QString::number(i)));
        // An unknown key gives an empty tool tip, so this shows that all eight keys were found.
        QVERIFY(!tips.contains(QString()));
        // A lower bound, since other orders of this week count towards the bar too.
        QVERIFY(weekly.sets.at(0).last().toDouble() >= 1234.5);
        QVERIFY(server().requestLog("widgets/daily-gross").last().toMap().value("query").toString()
            == "period=week&type=pickup");
    }

    // Gives a ready-made answer and the layout expected from it. A daily answer is a list of sets,
    // each with its own bars; a weekly one is a flat list of bars that becomes a single set.
    void dailyGrossLayouts_data()
    {
        QTest::addColumn<bool>("perDay");
        QTest::addColumn<QVariantList>("reply");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("categories");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        const auto bar = [](const QString &title, double value) {
            return QVariantMap { { "title", title }, { "shortTitle", title.left(3) }, { "value", value },
                { "tooltip", title + " tip" } };
        };
        // With no data, the weekly chart still hands over one set with an empty title, while the
        // daily one hands over none.
        QTest::newRow("weekly, empty") << false << QVariantList() << QStringList { "" } << 0 << 0.0 << 0.0;
        QTest::newRow("daily, empty") << true << QVariantList() << QStringList() << 0 << 0.0 << 0.0;
        // Two sets of three bars make six categories. The range spans both sets, and Tuesday's -3
        // in A pulls the minimum below zero.
        QTest::newRow("daily, two sets of three")
            << true
            << QVariantList { QVariantMap { { "title", "A" },
                                  { "value",
                                      QVariantList { bar("Mon", 5), bar("Tue", -3), bar("Wed", 8) } } },
                   QVariantMap { { "title", "B" },
                       { "value", QVariantList { bar("Mon", 1), bar("Tue", 2), bar("Wed", 3) } } } }
            << QStringList { "A", "B" } << 6 << -3.0 << 8.0;
        // The smallest value is 5, but the range still starts at 0: only a negative value moves
        // the minimum.
        QTest::newRow("weekly, positive values") << false << QVariantList { bar("W1", 5), bar("W2", 8) }
                                                 << QStringList { "W2" } << 2 << 0.0 << 8.0;
    }
    void dailyGrossLayouts()
    {
        QFETCH(bool, perDay);
        QFETCH(QVariantList, reply);
        QFETCH(QStringList, titles);
        QFETCH(int, categories);
        QFETCH(double, min);
        QFETCH(double, max);
        DailyGrossBarChart chart;
        // Switching to weeks reloads at once: that answer first.
        chart.setCalcPerDay(perDay);
        // The answer below must be armed after that reload has ended, or the reload would use it
        // up.
        QTRY_VERIFY(!chart.loading());
        server().armFault("widgets/daily-gross", 200, 1, { { "body", reply } });
        BarLoad bars;
        QVERIFY(loadBars(chart, bars));
        QCOMPARE(bars.titles, titles);
        QCOMPARE(chart.barCategoriesXAxisLongName().size(), categories);
        QCOMPARE(chart.barCategoriesXAxisShortName().size(), categories);
        QCOMPARE(bars.min, min);
        QCOMPARE(bars.max, max);
        // Positions start at 0 within each set: A_1 is the second bar of A, and B_2 the third of
        // B.
        if (perDay && categories) {
            QCOMPARE(chart.getToolTip("A_1"), QString("Tue tip"));
            QCOMPARE(chart.getToolTip("B_2"), QString("Wed tip"));
        }
        // The part before the underscore is the set's title and not the bar's. W2 names the whole
        // set here, so W2_0 leads to the bar W1.
        if (!perDay && categories) {
            QCOMPARE(chart.getToolTip("W2_0"), QString("W1 tip"));
            QCOMPARE(chart.getToolTip("W2_1"), QString("W2 tip"));
        }
        QCOMPARE(chart.getToolTip("nothing_0"), QString());
    }

    void labels_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("labels");
        // The first of several equal titles stays as it is, and the count starts at 1 with the
        // second.
        QTest::newRow("three equal") << QStringList { "Acme", "Acme", "Acme" }
                                     << QStringList { "Acme", "Acme(1)", "Acme(2)" };
        // One title only begins with the other. They are not equal, so no number is added.
        QTest::newRow("a longer one first")
            << QStringList { "Acme Freight", "Acme" } << QStringList { "Acme Freight", "Acme" };
        // The third title would become Acme(1), but a real title already has that name, so it
        // takes the next free number, 2.
        QTest::newRow("a taken number moves on")
            << QStringList { "Acme(1)", "Acme", "Acme" } << QStringList { "Acme(1)", "Acme", "Acme(2)" };
    }
    // Feeds the same titles to the bar chart and the pie chart, which must number equal names in
    // the same way.
    void labels()
    {
        QFETCH(QStringList, titles);
        QFETCH(QStringList, labels);
        TopTenRoutesBarChart lines;
        server().armFault("widgets/top-ten-lines", 200, 1, { { "body", bodyOf(titles) } });
        BarLoad bars;
        QVERIFY(loadBars(lines, bars));
        // The routes are the categories of one set with a fixed title, so the numbering shows in
        // the category names and not in the set titles.
        QCOMPARE(bars.titles, QStringList { "Routes" });
        QCOMPARE(lines.barCategoriesXAxisLongName(), labels);
        QCOMPARE(lines.barCategoriesXAxisShortName(), labels);
        // Bars are looked up by position, and the tool tip is the one sent with the row: a label
        // that became Acme(1) still shows "Acme tip".
        QCOMPARE(lines.getToolTip("Routes_1"), titles.at(1) + " tip");

        TopTenCustomersPieChart customers;
        QSignalSpy slices(&customers, &WidgetPieChartModel::appendPieSlice);
        server().armFault("widgets/top-ten-customers", 200, 1, { { "body", bodyOf(titles) } });
        customers.load();
        QTRY_VERIFY(!customers.loading());
        QStringList sliceLabels;
        for (const QList<QVariant> &slice : slices)
            sliceLabels.append(slice.at(0).toString());
        QCOMPARE(sliceLabels, labels);
        // Slices have no position in their key. They are found by the numbered label, which is why
        // equal names have to be told apart.
        QCOMPARE(customers.getToolTip(labels.last()), titles.last() + " tip");
        QCOMPARE(slices.first().at(2).value<QColor>(), QColor("#00ff00"));
    }

    // Checks the axis range with and without a negative value, then what each kind of chart shows
    // when there is no data or the request fails.
    void rangesAndEmptyCharts()
    {
        TopTenRoutesBarChart lines;
        QCOMPARE(lines.axisXLegendAngle(), 270);
        QVERIFY(lines.showTimeSelectors());
        // The values 5, -3 and 8 give a range from -3 to 8. The next answer, 5 and 8, gives 0 to 8
        // and also shows that the old minimum is not kept.
        server().armFault(
            "widgets/top-ten-lines", 200, 1, { { "body", bodyOf({ "a", "b", "c" }, { 5, -3, 8 }) } });
        BarLoad bars;
        QVERIFY(loadBars(lines, bars));
        QCOMPARE(bars.min, -3.0);
        QCOMPARE(bars.max, 8.0);
        server().armFault("widgets/top-ten-lines", 200, 1, { { "body", bodyOf({ "a", "b" }, { 5, 8 }) } });
        QVERIFY(loadBars(lines, bars));
        QCOMPARE(bars.min, 0.0);
        QCOMPARE(bars.max, 8.0);
        server().armFault("widgets/top-ten-lines", 200, 1, { { "body", QVariantList() } });
        QVERIFY(loadBars(lines, bars));
        QCOMPARE(bars.titles, QStringList { "Routes" });
        // An empty answer still hands over the Routes set, but with no values and no categories.
        QCOMPARE(bars.sets.first(), QVariantList());
        QVERIFY(lines.barCategoriesXAxisLongName().isEmpty());

        // A failed answer keeps the chart and ends loading.
        QSignalSpy cleared(&lines, &WidgetModel::clear);
        server().armFault("widgets/top-ten-lines", 500);
        lines.load();
        // Loading must be on as soon as load() returns; otherwise the wait below could end before
        // the request was even answered.
        QVERIFY(lines.loading());
        QTRY_VERIFY(!lines.loading());
        // Without a clear signal the view keeps the bars it already has.
        QCOMPARE(cleared.count(), 0);

        TopTenCustomersPieChart customers;
        QSignalSpy slices(&customers, &WidgetPieChartModel::appendPieSlice);
        server().armFault("widgets/top-ten-customers", 200, 1, { { "body", QVariantList() } });
        customers.load();
        QTRY_VERIFY(!customers.loading());
        QCOMPARE(slices.count(), 1);
        QCOMPARE(slices.first().at(0).toString(), QString("-"));
        QCOMPARE(slices.first().at(1).toInt(), 1);
        QCOMPARE(slices.first().at(2).value<QColor>(), QColor("#E6E7E8"));
    }

    void customersOfOneNameInACustomPeriod()
    {
        // Two customers of one name, each with an order in a period of
        // their own; the chart keeps them apart.
        const qint64 first = addRecord("customers", { { "name", "Harbor Test Mills" } });
        const qint64 second = addRecord("customers", { { "name", "Harbor Test Mills" } });
        // Both ids must be real: the orders below refer to them, and an id of 0 would tie an order
        // to no customer.
        QVERIFY(first && second);
        QVERIFY(addRecord("orders",
            { { "orderNumber", "WG-CUST-1" }, { "customerId", first }, { "rate", 900 },
                { "pickupDate", "2011-02-03" }, { "deliveryDate", "2011-02-04" }, { "pickupCity", "Joliet" },
                { "deliveryCity", "Gary" } }));
        QVERIFY(addRecord("orders",
            { { "orderNumber", "WG-CUST-2" }, { "customerId", second }, { "rate", 400 },
                { "pickupDate", "2011-02-05" }, { "deliveryDate", "2011-02-06" } }));

        TopTenCustomersPieChart customers;
        QSignalSpy slices(&customers, &WidgetPieChartModel::appendPieSlice);
        QSignalSpy reloads(&customers, &WidgetModel::filterChanged);
        // The dates are set first, because calcByCustomPeriod() loads with whatever the period
        // model holds at that moment.
        customers.periodFilterModel()->setDateFrom(QDate(2011, 2, 1));
        customers.periodFilterModel()->setDateTo(QDate(2011, 2, 28));
        customers.calcByCustomPeriod();
        QTRY_VERIFY(!customers.loading());
        // Grouping by name would give one slice of 1300; two slices show that the customers are
        // told apart by id.
        QCOMPARE(slices.count(), 2);
        QCOMPARE(slices.at(0).at(0).toString(), QString("Harbor Test Mills"));
        QCOMPARE(slices.at(0).at(1).toDouble(), 900.0);
        // The larger gross of 900 comes first and keeps the plain name, so the number falls to the
        // customer with 400.
        QCOMPARE(slices.at(1).at(0).toString(), QString("Harbor Test Mills(1)"));
        QCOMPARE(customers.getToolTip("Harbor Test Mills(1)"), QString("$400.00 \u00b7 1 order"));
        QCOMPARE(server().requestLog("widgets/top-ten-customers").last().toMap().value("query").toString(),
            QString("dateFrom=2011-02-01&dateTo=2011-02-28"));

        // Again: one "Custom" entry, a second reload.
        slices.clear();
        customers.calcByCustomPeriod();
        QTRY_VERIFY(!customers.loading());
        // One filter change for each call, even though the period was already the custom one the
        // second time.
        QCOMPARE(reloads.count(), 2);
        int custom = 0;
        const auto *periods = customers.periodFilterModel();
        // Counts the entries with the value 9, the custom period. Choosing it twice must not add
        // it to the list twice.
        for (int row = 0; row < periods->rowCount(); ++row)
            custom += periods->data(periods->index(row), ComboBoxListModel::ValueRole).toInt() == 9 ? 1 : 0;
        QCOMPARE(custom, 1);
        QCOMPARE(customers.calcByPeriod(), 9);

        // Back to an ordinary period once the enlarged chart has closed.
        customers.periodFilterModel()->setCustomDate(false);
        customers.setCalcByPeriod(3);
        // Choosing an ordinary period takes the custom entry out of the list again.
        QCOMPARE(periods->findData(9), -1);
        QTRY_VERIFY(!customers.loading());
        // The dates must follow the chosen period; keeping the old ones would go on asking for
        // February 2011.
        QVERIFY(customers.periodFilterModel()->dateFrom() != QDate(2011, 2, 1));
    }

    void topLinesOfAPeriod()
    {
        QVERIFY(addRecord("orders",
            { { "orderNumber", "WG-LINE-1" }, { "rate", 700 }, { "pickupDate", "2011-06-03" },
                { "pickupCity", "Joliet" }, { "pickupState", "IL" }, { "deliveryCity", "Gary" },
                { "deliveryState", "IN" } }));
        TopTenRoutesBarChart lines;
        lines.periodFilterModel()->setDateFrom(QDate(2011, 6, 1));
        lines.periodFilterModel()->setDateTo(QDate(2011, 6, 30));
        // loadBars would start a load of its own. Here calcByCustomPeriod() starts it, so the
        // signal is watched directly.
        QSignalSpy range(&lines, &WidgetBarChartModel::rangeChanged);
        lines.calcByCustomPeriod();
        QVERIFY(range.wait());
        // A route is named by the city and state of both its ends, and the one order in this
        // period makes it the only label.
        QCOMPARE(lines.barCategoriesXAxisLongName(), QStringList { "Joliet, IL - Gary, IN" });
        QCOMPARE(lines.getToolTip("Routes_0"), QString("$700.00 \u00b7 1 order"));
    }

    void badQueriesAreRefused()
    {
        // Each query has a single wrong part: a period other than day or week, a thirteenth month,
        // and an unknown type. A 400 therefore points to that part.
        for (const QByteArray &path : { QByteArray("widgets/daily-gross?period=month&type=pickup"),
                 QByteArray("widgets/top-ten-lines?dateFrom=2011-13-01&dateTo=2011-06-30"),
                 QByteArray("widgets/dispatch?dateFrom=2011-06-01&dateTo=2011-06-30&type=both") }) {
            HttpRequest request;
            request.get(QString::fromLatin1(path));
            QCOMPARE(HttpTestSupport::waitForResult(request).status, 400);
        }
    }

    void aWidgetTheUsersTypeDoesNotSeeIsRefused()
    {
        // The coordinator (type 1) sees the dispatch figures, not the gross.
        QVERIFY2(session->signIn(DemoAccounts::coordinator), qPrintable(session->error()));
        HttpRequest gross;
        gross.get("widgets/daily-gross?period=day&type=pickup");
        QCOMPARE(HttpTestSupport::waitForResult(gross).status, 403);
        HttpRequest dispatch;
        dispatch.get("widgets/dispatch?dateFrom=2011-06-01&dateTo=2011-06-30&type=pickup");
        // This request succeeds in the same session, so the 403 above comes from the widget asked
        // for and not from the sign-in.
        QVERIFY(HttpTestSupport::waitForResult(dispatch).isSuccess());
        // The session is shared by the class, so the admin is signed in again for any test added
        // after this one.
        QVERIFY2(session->signIn(DemoAccounts::admin), qPrintable(session->error()));
    }
};

// Qt Test runs the slots in the order they are declared, so records stored by an earlier test are
// already there for a later one.
QTEST_MAIN(TestChartWidgets)
#include "tst_chartwidgets.moc"
