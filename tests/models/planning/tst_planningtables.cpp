/*
 * Runs the two planning tables against a local service and checks both what they request and what
 * they show. The set-up seeds one driver, three trucks, a chat message and an order once, and
 * keeps the truck ids. Each test that reads a table builds its own model, filters it to the seeded
 * rows and finds a row by id, since positions are not relied on. Requests are read back from the
 * server's log. The seeded data is shared, so notes saved by one test are what later ones see, and
 * the order of the tests matters.
 */
#include "catalogue/TablesFactory.h"
#include "common/DemoAccounts.h"
#include "common/SessionTestCase.h"
#include "models/messaging/ChannelListModel.h"
#include "models/planning/OrdersPlanningListModel.h"
#include "models/planning/PlanningCalendarHoursModel.h"
#include "models/planning/PlanningCalendarItemsModel.h"
#include "models/planning/TrucksPlanningListModel.h"
#include "models/tables/ActiveColumnsModel.h"
#include "models/tables/ColumnsModel.h"
#include "tools/converters/DateHelper.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// The two tables of the planning screen against the local service: the
// trucks table's query items, dated day headers, row values, calendar mode
// and notes; the orders table's row values and Files column.
class TestPlanningTables : public SessionTestCase
{
    Q_OBJECT

    template<typename T> static std::unique_ptr<T> make(const char *id)
    {
        // The model is created without a parent, so the returned pointer is its owner. The cast
        // gives null if the factory's model is not of type T.
        return std::unique_ptr<T>(qobject_cast<T *>(
            TablesFactory::model(QString::fromLatin1(id), static_cast<QObject *>(nullptr))));
    }

    // Turns a fixed column id into its present position among the shown columns, or -1 when it is
    // hidden. Positions shift whenever a column is shown or hidden, so look them up again after
    // such a change.
    static int shownColumnOf(const TableModel &table, int id)
    {
        const ActiveColumnsModel *active = table.activeColumns();
        for (int column = 0; column < active->rowCount(); ++column)
            if (active->index(column, 0).data(ColumnsModel::IdRole).toInt() == id)
                return column;
        return -1;
    }

    // Works on the full column list, because a hidden column is missing from the active one. The
    // role stores "hidden", hence the negation; an unknown id changes nothing.
    static void setShown(TableModel &table, int id, bool shown)
    {
        ColumnsModel *all = table.columns();
        for (int row = 0; row < all->rowCount(); ++row)
            if (all->index(row, 0).data(ColumnsModel::IdRole).toInt() == id)
                all->setData(all->index(row, 0), !shown, ColumnsModel::HiddenRole);
    }

    // The trucks seeded here, alone in the table.
    std::unique_ptr<TrucksPlanningListModel> seededTrucks()
    {
        auto trucks = make<TrucksPlanningListModel>("trucks_planning");
        // Set before the first load, so that other trucks in the service do not disturb the row
        // counts.
        trucks->setFilter(QStringLiteral("{\"unitNumber\":{\"$starts\":\"PT-\"}}"));
        return trucks;
    }

    // Ids are compared as text, the form in which rowId() returns them. The answer holds only
    // until the next load; -1 means that the row is not in the loaded list.
    static int rowOf(const TableModel &table, qint64 id)
    {
        for (int row = 0; row < table.rowCount(); ++row)
            if (table.rowId(row, true) == QString::number(id))
                return row;
        return -1;
    }

    qint64 datPosted = 0, datUpper = 0, plain = 0;

private Q_SLOTS:
    void initTestCase()
    {
        // This slot takes the place of the base class's one, so the base set-up has to be called
        // by hand, ahead of the first add().
        SessionTestCase::initTestCase();
        // The driver comes first because the truck PT-1 refers to its id.
        const qint64 driver = add(
            "drivers", { { "firstName", "Pat" }, { "lastName", "Planner" }, { "phone", "3125550199" } });
        QVERIFY(driver > 0);
        // The order of the postings matters: a search that stopped at the first match would return
        // A1 instead of C3. Ignoring case would still give C3 here, which is why PT-2 has an
        // upper-case entry alone.
        datPosted = add("trucks",
            { { "unitNumber", "PT-1" }, { "driverId", driver }, { "planningNotes", "Home on Friday" },
                { "postingData",
                    QVariantList { QVariantMap { { "provider", "dat" }, { "postingId", "A1" } },
                        QVariantMap { { "provider", "DAT" }, { "postingId", "B2" } },
                        QVariantMap { { "provider", "dat" }, { "postingId", "C3" } } } } });
        datUpper = add("trucks",
            { { "unitNumber", "PT-2" },
                { "postingData",
                    QVariantList { QVariantMap { { "provider", "DAT" }, { "postingId", "B2" } } } } });
        // Has no driver, notes or postings, so it shows the empty answers. The order below is
        // assigned to it.
        plain = add("trucks", { { "unitNumber", "PT-3" } });
        QVERIFY(datPosted > 0 && datUpper > 0 && plain > 0);
        // Pat last wrote by chat: the dispatcher opens a direct message with
        // him and he answers in it.
        QVERIFY(signInAs(DemoAccounts::admin));
        ChannelListModel channels;
        // Connected before the request so that the answer cannot be missed; the signal's first
        // argument is the id of the new channel.
        QSignalSpy created(&channels, &ChannelListModel::newChannelCreated);
        channels.newDmChannel(uint(driver), true);
        QVERIFY(created.wait(10000));
        // Sent in the driver's name. It makes the chat the source of the last message for PT-1,
        // while PT-3, having no driver, stays without one.
        QVERIFY(server().chatMessage(created.last().at(0).toUInt(), { { "driverId", driver } },
                    QStringLiteral("Loaded, rolling to Joliet."))
            > 0);
        // The span from 2020 to 2040 keeps the order current on whatever day the tests run. The
        // timeline and status filter tests do not pin the clock and depend on this.
        QVERIFY(add("orders",
                    { { "orderNumber", "PT-O1" }, { "status", "Assigned" }, { "truckId", plain },
                        { "shipperDateFrom", "2020-01-01T08:00:00" },
                        { "consigneeDateTo", "2040-01-01T08:00:00" } })
            > 0);
    }

    // Clears the pinned date after every test and data row, since the tests that load rows expect
    // the real day.
    void cleanup() { DateHelper::setFixedDateTime(QDateTime()); }

    void sevenQueryItemsComeFirst()
    {
        auto trucks = seededTrucks();
        QVERIFY(selectAndWait(*trucks));
        const QVariantList log = server().requestLog(QStringLiteral("trucks-planning/list"));
        QVERIFY(!log.isEmpty());
        // The order of the items is part of the check, and each is sent even when empty or zero.
        // The closing "&" shows that further parameters follow them.
        const QString query = log.last().toMap().value("query").toString();
        QVERIFY2(query.startsWith(QStringLiteral("weekNumber=0&truckStatuses=&driverGroups=&nearbyZip=&"
                                                 "nearbyDate=&nearbyRadius=0&calendarEnabled=0&")),
            qPrintable(query));
        QCOMPARE(trucks->rowCount(), 3);
    }

    void dayHeadersCarryTheirDates_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("week");
        QTest::addColumn<QString>("monday");
        QTest::addColumn<QString>("nextMonday");
        // 4 March 2026 is a Wednesday, so its week begins on Monday the 2nd and the closing Monday
        // is the 9th.
        QTest::newRow("Wednesday, this week") << QDate(2026, 3, 4) << 0 << "3/2/26"
                                              << "3/9/26";
        // Seven days before 2 March is 23 February, across the month's end.
        QTest::newRow("Wednesday, the week before") << QDate(2026, 3, 4) << -1 << "2/23/26"
                                                    << "3/2/26";
        // 8 March is the sixth day after Monday the 2nd and so still belongs to that week.
        QTest::newRow("a Sunday is the week of the Monday before") << QDate(2026, 3, 8) << 0 << "3/2/26"
                                                                   << "3/9/26";
        QTest::newRow("next week") << QDate(2026, 3, 4) << 1 << "3/9/26"
                                   << "3/16/26";
    }

    void dayHeadersCarryTheirDates()
    {
        QFETCH(QDate, today);
        QFETCH(int, week);
        QFETCH(QString, monday);
        QFETCH(QString, nextMonday);
        DateHelper::setFixedDateTime(QDateTime(today, QTime(12, 0), Qt::UTC));
        // The table is never loaded in this test: the headers follow from the date and the week
        // number alone.
        auto trucks = seededTrucks();
        QSignalSpy headers(trucks.get(), &QAbstractItemModel::headerDataChanged);
        trucks->setCurrentWeekNumber(week);
        // Expected in the rows with week 0 as well, although a new table already requests week 0.
        // The setter announces the headers even when the number stays the same.
        QCOMPARE(headers.size(), 1);
        // Ids 4 to 11 are the eight day columns, Monday to the next Monday. Both ends carry the
        // same day name, so only the date tells them apart.
        const int mondayColumn = shownColumnOf(*trucks, 4);
        const int nextMondayColumn = shownColumnOf(*trucks, 11);
        QVERIFY(mondayColumn >= 0 && nextMondayColumn >= 0);
        QCOMPARE(trucks->headerName(mondayColumn), QStringLiteral("Monday\n") + monday);
        QCOMPARE(trucks->headerName(nextMondayColumn), QStringLiteral("Monday\n") + nextMonday);
        QCOMPARE(trucks->headerName(shownColumnOf(*trucks, 0)), QStringLiteral("Driver"));
        QCOMPARE(trucks->headerName(-1), QString());
    }

    void dayNumbers_data()
    {
        QTest::addColumn<int>("columnId");
        QTest::addColumn<int>("day");
        QTest::newRow("before the days") << 3 << -1;
        // The day number is the id less 4 for ids 4 to 11, so 10 gives 6. Ids outside that range,
        // the calendar's 25 included, give -1.
        QTest::newRow("Monday") << 4 << 0;
        QTest::newRow("Sunday") << 10 << 6;
        QTest::newRow("next Monday") << 11 << 7;
        QTest::newRow("after the days") << 12 << -1;
        QTest::newRow("the calendar") << 25 << -1;
    }

    void dayNumbers()
    {
        QFETCH(int, columnId);
        QFETCH(int, day);
        QCOMPARE(TrucksPlanningListModel::getDayNumber(columnId), day);
    }

    void rowValues()
    {
        auto trucks = seededTrucks();
        QVERIFY(selectAndWait(*trucks));
        const int posted = rowOf(*trucks, datPosted);
        const int upper = rowOf(*trucks, datUpper);
        const int none = rowOf(*trucks, plain);
        QVERIFY(posted >= 0 && upper >= 0 && none >= 0);
        QCOMPARE(trucks->postingIdDAT(posted), QStringLiteral("C3")); // the last "dat" wins
        QCOMPARE(trucks->postingIdDAT(upper), QString());             // "DAT" is no "dat"
        QCOMPARE(trucks->postingIdDAT(none), QString());
        QCOMPARE(trucks->truckId(posted), uint(datPosted));
        QCOMPARE(trucks->driverPhoneNumber(posted), QStringLiteral("3125550199"));
        QVERIFY(trucks->isLastMessageFromChat(posted));
        QVERIFY(!trucks->isLastMessageFromChat(none));
        // Holds only while this runs before notesAreSavedOnlyWhenChanged(), which replaces the
        // seeded text.
        QCOMPARE(trucks->truckPlanningNotes(posted), QStringLiteral("Home on Friday"));
        // The row just before the first and the one just after the last: each getter has to answer
        // with an empty value, 0 or false.
        for (const int outside : { -1, trucks->rowCount() }) {
            QCOMPARE(trucks->rowId(outside), QString());
            QCOMPARE(trucks->truckId(outside), 0u);
            QCOMPARE(trucks->driverId(outside), QString());
            QCOMPARE(trucks->companyId(outside), QString());
            QCOMPARE(trucks->postingIdDAT(outside), QString());
            QCOMPARE(trucks->truckPlanningNotes(outside), QString());
            QVERIFY(!trucks->isLastMessageFromChat(outside));
        }
    }

    // A column hidden before the list is read again: each row's truck,
    // driver and phone are still read from the row as loaded, not from the
    // neighbouring cell.
    void rowValuesOutlastAColumnChange()
    {
        auto trucks = seededTrucks();
        QVERIFY(selectAndWait(*trucks));
        const int posted = rowOf(*trucks, datPosted);
        QVERIFY(posted >= 0);
        // Remembered as read before the change, for comparison once the columns have moved.
        const QString driver = trucks->driverId(posted);
        const QString company = trucks->companyId(posted);
        ColumnsModel *all = trucks->columns();
        int hidden = -1;
        for (int row = 0; row < all->rowCount() && hidden < 0; ++row) {
            const QModelIndex column = all->index(row, 0);
            const int id = column.data(ColumnsModel::IdRole).toInt();
            // A column of its own, not one of the week's days or the calendar.
            const bool week = (id >= TrucksPlanningListModel::MondayColumn && id <= TrucksPlanningListModel::NextMondayColumn)
                || id == TrucksPlanningListModel::CalendarColumn;
            // Only a column that is shown now and not required will do, because hiding it has to
            // lower columnCount() by exactly one.
            if (!week && !column.data(ColumnsModel::HiddenRole).toBool() && !column.data(ColumnsModel::RequiredRole).toBool())
                hidden = id;
        }
        QVERIFY(hidden >= 0);
        const int shown = trucks->columnCount();
        setShown(*trucks, hidden, false);
        QCOMPARE(trucks->columnCount(), shown - 1);
        QCOMPARE(trucks->truckId(posted), uint(datPosted));
        QCOMPARE(trucks->rowId(posted), QString::number(datPosted));
        QCOMPARE(trucks->driverId(posted), driver);
        QCOMPARE(trucks->companyId(posted), company);
        QCOMPARE(trucks->driverPhoneNumber(posted), QStringLiteral("3125550199"));
        QCOMPARE(trucks->postingIdDAT(posted), QStringLiteral("C3"));
        // Showing the column again moves the cells a second time, still without a reload, and the
        // answers must not change.
        setShown(*trucks, hidden, true);
        QCOMPARE(trucks->truckId(posted), uint(datPosted));
        QCOMPARE(trucks->driverPhoneNumber(posted), QStringLiteral("3125550199"));
    }

    void notesAreSavedOnlyWhenChanged()
    {
        auto trucks = seededTrucks();
        QVERIFY(selectAndWait(*trucks));
        const int row = rowOf(*trucks, datPosted);
        // Emptied so that the log holds only what the calls below send.
        server().clearRequestLog();
        // Neither this call, with the text already stored, nor the next, with a row past the end,
        // may send anything. Only the third call accounts for the single request counted below.
        trucks->setTruckPlanningNotes(row, QStringLiteral("Home on Friday"));
        trucks->setTruckPlanningNotes(trucks->rowCount() + 3, QStringLiteral("Nobody's truck"));
        QSignalSpy reset(trucks.get(), &QAbstractItemModel::modelReset);
        trucks->setTruckPlanningNotes(row, QStringLiteral("Home on Saturday"));
        // A saved note makes the table load again. Rows may have moved by then, so the row is
        // looked up anew.
        QVERIFY(reset.wait(10000));
        const QVariantList puts = server().requestLog(QStringLiteral("trucks/*/notes"));
        QCOMPARE(puts.size(), 1);
        QCOMPARE(puts.first().toMap().value("path").toString(),
            QStringLiteral("/api/app/trucks/%1/notes").arg(datPosted));
        QCOMPARE(trucks->truckPlanningNotes(rowOf(*trucks, datPosted)), QStringLiteral("Home on Saturday"));

        QSignalSpy failed(trucks.get(), &TableModel::error);
        // A text of 1025 characters is refused, and the refusal arrives later through the error
        // signal with a message that is not empty.
        trucks->setTruckPlanningNotes(rowOf(*trucks, datPosted), QString(1025, QLatin1Char('n')));
        QVERIFY(failed.wait(10000));
        QVERIFY(!failed.first().first().toString().isEmpty());
    }

    void timelineReplacesTheDayColumns()
    {
        auto trucks = seededTrucks();
        QVERIFY(selectAndWait(*trucks));
        QVERIFY(shownColumnOf(*trucks, 4) >= 0);
        QCOMPARE(shownColumnOf(*trucks, 25), -1);
        // Taken in day mode, as the measure for the calendar's header below.
        const int baseHeight = trucks->headerHeight();
        server().clearRequestLog();
        QSignalSpy switched(trucks.get(), &TrucksPlanningListModel::calendarEnabledChanged);
        QSignalSpy reset(trucks.get(), &QAbstractItemModel::modelReset);
        // The columns change at once, but the rows arrive later. That is why the columns are
        // checked before the wait, and why the log must show one load that no one asked for
        // explicitly.
        trucks->setCalendarEnabled(true);
        QCOMPARE(switched.size(), 1);
        for (int id = 4; id <= 11; ++id)
            QCOMPARE(shownColumnOf(*trucks, id), -1);
        QVERIFY(shownColumnOf(*trucks, 25) >= 0);
        QVERIFY(reset.wait(10000));
        const QVariantList loads = server().requestLog(QStringLiteral("trucks-planning/list"));
        QCOMPARE(loads.size(), 1);
        QVERIFY(loads.first().toMap().value("query").toString().contains("calendarEnabled=1"));

        // Each row carries its bars.
        const int row = rowOf(*trucks, plain);
        QVERIFY(row >= 0);
        QCOMPARE(trucks->roleNames().value(TrucksPlanningListModel::CalendarItemsRole),
            QByteArray("calendarItemsModel"));
        auto *bars = trucks->data(trucks->index(row, 0), TrucksPlanningListModel::CalendarItemsRole)
                         .value<PlanningCalendarItemsModel *>();
        QVERIFY(bars);
        // The order seeded for PT-3 is its only bar.
        QCOMPARE(bars->rowCount(), 1);
        QCOMPARE(bars->items().first().title, QStringLiteral("PT-O1"));

        // The calendar needs its extra header line only for hour marks.
        trucks->setTimeInterval(PlanningCalendarHoursModel::TwentyFourHours);
        // With a 24-hour interval there are no hour marks, so the header is lower than in day
        // mode; two-hour marks bring it back to the same height.
        const int withoutHours = trucks->headerHeight();
        QVERIFY(withoutHours < baseHeight);
        trucks->setTimeInterval(PlanningCalendarHoursModel::TwoHours);
        QCOMPARE(trucks->headerHeight(), baseHeight);

        // The previous page's bars go later, not at once.
        QPointer<PlanningCalendarItemsModel> old(bars);
        QVERIFY(selectAndWait(*trucks));
        // Right after the reload the old bars must still exist, so that a view still holding them
        // has a live object.
        QVERIFY(old);
        // A QPointer becomes null when its object is destroyed, so this polls for the deletion.
        // The plain pointer taken earlier must not be used after the reload.
        QTRY_VERIFY_WITH_TIMEOUT(!old, 10000);

        // Hiding the calendar from the column chooser switches back.
        setShown(*trucks, 25, false);
        // Only the column was hidden and the mode itself was not set, so the table has to notice
        // the change and bring the day columns back.
        QTRY_VERIFY_WITH_TIMEOUT(!trucks->calendarEnabled(), 10000);
        QVERIFY(shownColumnOf(*trucks, 4) >= 0);
    }

    void nearbyAndStatusFiltersReload()
    {
        auto trucks = seededTrucks();
        QSignalSpy changed(trucks.get(), &TrucksPlanningListModel::filtersChanged);
        // These are the values a new table already has, so nothing is announced.
        trucks->setNearbyFilters(QString(), QDate(), 0);
        QCOMPARE(changed.size(), 0);
        QSignalSpy reset(trucks.get(), &QAbstractItemModel::modelReset);
        // A radius alone counts as a filter, even with no zip and no date.
        trucks->setNearbyFilters(QString(), QDate(), 25);
        QCOMPARE(changed.size(), 1);
        QVERIFY(trucks->isExraFilterSet());
        QVERIFY(reset.wait(10000));
        trucks->setNearbyFilters(QString(), QDate(), 0);
        QVERIFY(!trucks->isExraFilterSet());
        trucks->setTruckStatuses(QStringLiteral("1,3"));
        QVERIFY(trucks->isExraFilterSet());
        trucks->setTruckStatuses(QStringLiteral("1,3"));
        // Three changes are counted: radius 25, radius back to 0, and the statuses. Setting the
        // same statuses again adds none.
        QCOMPARE(changed.size(), 3);
        QTRY_VERIFY_WITH_TIMEOUT(
            server().requestLog(QStringLiteral("trucks-planning/list")).size() >= 2, 10000);
        // Polled, because the filtered answer may come later than the reset already seen. Status 1
        // is the one that matches the Assigned order of PT-3.
        QTRY_COMPARE_WITH_TIMEOUT(trucks->rowCount(), 1, 10000); // only PT-3 has an Assigned order today
        QCOMPARE(trucks->rowId(0), QString::number(plain));
    }

    void ordersRowValuesAndFiles()
    {
        const qint64 suborder
            = add("orders", { { "orderNumber", "PT-O2" }, { "type", "Suborder" }, { "hold", true } });
        const qint64 carrier = add("carriers", { { "name", "PT Carrier" } });
        const qint64 untyped
            = add("orders", { { "orderNumber", "PT-O3" }, { "type", "" }, { "carrierId", carrier } });
        QVERIFY(suborder > 0 && untyped > 0);
        auto orders = make<OrdersPlanningListModel>("orders_planning");
        orders->setFilter(QStringLiteral("{\"orderNumber\":{\"$starts\":\"PT-O\"}}"));
        // Shown explicitly, because formatData() takes a position among the shown columns and a
        // hidden one has none.
        setShown(*orders, 70, true);
        QVERIFY(selectAndWait(*orders));
        const int sub = rowOf(*orders, suborder);
        const int none = rowOf(*orders, untyped);
        QVERIFY(sub >= 0 && none >= 0);
        QCOMPARE(orders->orderType(sub), 2);
        QVERIFY(orders->onHold(sub));
        QCOMPARE(orders->truckId(sub), 0u);
        // Three answers to tell apart: 2 for a suborder, -1 for a row without a type, and 0 for a
        // row that does not exist.
        QCOMPARE(orders->orderType(none), -1);
        QCOMPARE(orders->carrierId(none), uint(carrier));
        QCOMPARE(orders->orderType(-1), 0);
        QVERIFY(!orders->onHold(orders->rowCount()));

        const int files = shownColumnOf(*orders, 70);
        QVERIFY(files >= 0);
        // The value is split at commas without trimming, and each part is looked up with its exact
        // spelling. An unknown part becomes empty but keeps its place: "POD, BOL" gives "POD, "
        // because " BOL" starts with a space, and "pod" gives nothing.
        const QList<std::pair<QString, QString>> cases {
            { "POD,BOL", "POD, BOL" },
            { "RC,ScaleTicket,LumperTicket", "RC, Scale Ticket, Lumper Ticket" },
            { "None", "NONE" },
            { "POD,,BOL", "POD, , BOL" },
            { "pod", "" },
            { "POD, BOL", "POD, " },
            { "", "" },
        };
        for (const auto &[value, shown] : cases)
            QCOMPARE(orders->formatData(files, value).toString(), shown);
        const int count = orders->activeColumns()->rowCount();
        // One past the last shown column there is no format to apply, so the value comes back
        // unchanged.
        QCOMPARE(orders->formatData(count, QStringLiteral("POD")).toString(), QStringLiteral("POD"));

        QSignalSpy dispatch(orders.get(), &OrdersPlanningListModel::dispatchEnabledChanged);
        orders->setDispatchEnabled(true);
        // Dispatch is enabled from the start, so setting it to true changes nothing and emits
        // nothing; only the switch to false is announced.
        QCOMPARE(dispatch.size(), 0);
        orders->setDispatchEnabled(false);
        QCOMPARE(dispatch.size(), 1);
    }
};

QTEST_MAIN(TestPlanningTables)
#include "tst_planningtables.moc"
