/*
 * Drives the planning controller through its public calls and checks its flags, its signals and
 * the requests the local service logged. Records are seeded under order and unit number prefixes,
 * and controller() filters both tables by such a prefix, so tests sharing one service do not see
 * one another's rows. The usual path is to load the tables, set the selection and status, clear
 * the request log, call an action and wait for the logged request or the signal that answers it.
 * Clearing the log right before the action matters, since the counts that follow start from there.
 * Row numbers are looked up by record id because the tests do not rely on the tables' order.
 */
#include "common/SessionTestCase.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/planning/OrderPlanning.h"
#include "models/planning/OrdersPlanningListModel.h"
#include "models/planning/TrucksPlanningListModel.h"
#include "models/providers/MacropointOrderModel.h"
#include "tools/converters/DateHelper.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// The planning controller against the local service: the rules of the five
// planning actions with the dispatch tool tip, connecting and disconnecting
// orders, the minute's refresh, the DAT rule, the ELD status of the selected
// truck's driver, the date of a calendar day and the search in other
// statuses.
class TestOrderPlanning : public SessionTestCase
{
    Q_OBJECT

    struct Flags
    {
        // The order of the fields is a contract: flagsOf() fills them by position and text()
        // prints them in the same order.
        bool dispatch, connectCarrier, connectTruck, disconnectCarrier, disconnectTruck;
        friend bool operator==(const Flags &, const Flags &) = default;
    };

    static Flags flagsOf(const OrderPlanning &c)
    {
        return { c.dispatchEnabled(), c.connectCarrierEnabled(), c.connectTruckEnabled(),
            c.disconnectCarrierEnabled(), c.disconnectTruckEnabled() };
    }

    // Writes the flags as five digits, so a failed comparison prints something readable. Dispatch
    // and disconnect carrier alone, for instance, give "10010", the form used in the table of
    // buttonRules_data().
    static QString text(const Flags &f)
    {
        return QStringLiteral("%1%2%3%4%5")
            .arg(int(f.dispatch))
            .arg(int(f.connectCarrier))
            .arg(int(f.connectTruck))
            .arg(int(f.disconnectCarrier))
            .arg(int(f.disconnectTruck));
    }

    // Returns -1 when the table has no row with this id. The ids are compared as text because
    // rowId() returns text.
    static int rowOf(const TableModel &table, qint64 id)
    {
        for (int row = 0; row < table.rowCount(); ++row)
            if (table.rowId(row, true) == QString::number(id))
                return row;
        return -1;
    }

    // A controller whose tables show the seeded records of `prefix` only,
    // both loaded.
    std::unique_ptr<OrderPlanning> controller(const QString &prefix, int pageSize = 100)
    {
        auto planning = std::make_unique<OrderPlanning>();
        // The filter and page size have to be set before the tables are loaded below, as that load
        // is the one the tests read.
        planning->orders()->setFilter(QStringLiteral("{\"orderNumber\":{\"$starts\":\"%1\"}}").arg(prefix));
        planning->orders()->setLimitCount(pageSize);
        planning->trucks()->setFilter(QStringLiteral("{\"unitNumber\":{\"$starts\":\"%1\"}}").arg(prefix));
        // If the orders fail to load, the trucks are not tried. The caller gets a null pointer
        // either way and has to check it before use.
        if (!selectAndWait(*planning->orders()) || !selectAndWait(*planning->trucks()))
            return nullptr;
        return planning;
    }

    // Turns the keys of the seeded orders into rows of this controller's table. "none" becomes 99,
    // which lies past the seven seeded rows and so stands for a selected row without a record.
    QList<int> rows(const OrderPlanning &planning, const QStringList &keys) const
    {
        QList<int> list;
        for (const QString &key : keys)
            list.append(key == QLatin1String("none") ? 99 : rowOf(*planning.orders(), orders.value(key)));
        return list;
    }

    // Ids of the orders seeded in initTestCase(), by their short key such as "HOLD", which is also
    // the end of the order number "OPR-HOLD".
    QHash<QString, qint64> orders;
    qint64 carrier = 0;
    qint64 datCompany = 0, otherCompany = 0;
    qint64 truckDat = 0, truckOther = 0;
    qint64 driverA = 0, driverB = 0;

private Q_SLOTS:
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        carrier = add("carriers", { { "name", "OP Carrier" } });
        const qint64 truck = add("trucks", { { "unitNumber", "OPR-T" } });
        QVERIFY(carrier > 0 && truck > 0);
        // The orders differ in type, hold flag and assets only. They are all stored as Unassigned,
        // even those with a truck, because buttonRules() tells the controller the status as a
        // number of its own.
        const QList<std::pair<QString, QVariantMap>> seeded {
            { "G0", { { "type", "General" } } },
            { "HOLD", { { "type", "General" }, { "hold", true } } },
            { "CAR", { { "type", "General" }, { "carrierId", carrier } } },
            { "BOTH", { { "type", "General" }, { "carrierId", carrier }, { "truckId", truck } } },
            { "SUB", { { "type", "Suborder" }, { "truckId", truck } } },
            { "SUB2", { { "type", "Suborder" } } },
            { "TRK", { { "type", "General" }, { "truckId", truck } } },
        };
        for (const auto &[key, fields] : seeded) {
            // The seeded fields are const, so the number and status are added to a copy.
            QVariantMap record = fields;
            record.insert("orderNumber", "OPR-" + key);
            record.insert("status", "Unassigned");
            orders.insert(key, add("orders", record));
            QVERIFY(orders.value(key) > 0);
        }
        // One company lists DAT among its load boards and the other does not; that difference
        // alone decides whether their trucks may be posted to DAT later on.
        datCompany = add("companies",
            { { "name", "OP Posting" }, { "loadBoardProviders", QVariantList { "DAT", "TruckStop" } } });
        otherCompany = add(
            "companies", { { "name", "OP Quiet" }, { "loadBoardProviders", QVariantList { "TruckStop" } } });
        driverA = add("drivers", { { "firstName", "Ada" }, { "lastName", "Planning" } });
        driverB = add("drivers", { { "firstName", "Bo" }, { "lastName", "Planning" } });
        truckDat = add("trucks",
            { { "unitNumber", "OPD-1" }, { "companyId", datCompany }, { "driverId", driverA },
                { "postingData",
                    QVariantList { QVariantMap { { "provider", "dat" }, { "postingId", "P-77" } } } } });
        // Has neither a driver nor posting data, so its posting id must read as empty.
        truckOther = add("trucks", { { "unitNumber", "OPD-2" }, { "companyId", otherCompany } });
        QVERIFY(datCompany > 0 && otherCompany > 0 && truckDat > 0 && truckOther > 0);
    }

    // Runs after every test function and data row, also after a failed one. An invalid date time
    // takes back the clock calendarDayOfATruck() fixes, which would otherwise carry over into
    // later tests.
    void cleanup() { DateHelper::setFixedDateTime(QDateTime()); }

    // The status column is the number handed to setOrdersStatus(): 0 unassigned, 1 assigned, 2 in
    // progress, 3 delivered, as the row names say.
    void buttonRules_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("truckRow");
        QTest::addColumn<QString>(
            "flags"); // dispatch, connect carrier, connect truck, disconnect carrier, disconnect truck
        QTest::addColumn<QString>("toolTip");
        const QString connectFirst = "Please connect Truck or Carrier before dispatching";
        const QString dispatchVia = "Dispatch Order via dispatch window";
        const QString held = "Order is on the Hold";
        QTest::newRow("nothing selected") << QStringList {} << 0 << true << "00000"
                                          << "";
        // A row past the page has no order id, no hold flag and no assets.
        QTest::newRow("a row past the page (order id 0)")
            << QStringList { "none" } << 0 << true << "00000" << connectFirst;
        QTest::newRow("unassigned, no truck row")
            << QStringList { "G0" } << 0 << false << "01000" << connectFirst;
        // The same order as in the row before; the selected truck row alone adds the third flag.
        QTest::newRow("unassigned with a truck row")
            << QStringList { "G0" } << 0 << true << "01100" << connectFirst;
        // For a single order the hold wins over the status: each button is off and the tool tip
        // names the hold instead of the missing truck or carrier.
        QTest::newRow("on hold, unassigned") << QStringList { "HOLD" } << 0 << true << "00000" << held;
        QTest::newRow("on hold, assigned") << QStringList { "HOLD" } << 1 << true << "00000" << held;
        QTest::newRow("on hold, in progress") << QStringList { "HOLD" } << 2 << true << "00000" << held;
        QTest::newRow("assigned to a carrier")
            << QStringList { "CAR" } << 1 << true << "10010" << dispatchVia;
        // With both assets the truck takes precedence: only disconnecting the truck is offered,
        // "10001" and not "10011".
        QTest::newRow("assigned to a truck and a carrier")
            << QStringList { "BOTH" } << 1 << true << "10001" << dispatchVia;
        // The status alone does not allow dispatching; the order needs a truck or carrier as well.
        QTest::newRow("in progress without truck or carrier")
            << QStringList { "G0" } << 2 << true << "00000" << connectFirst;
        QTest::newRow("in progress with a truck")
            << QStringList { "TRK" } << 2 << true << "10000" << dispatchVia;
        // A suborder cannot be dispatched or disconnected by itself, although it has a truck, and
        // it gets no tool tip at all.
        QTest::newRow("a suborder, assigned with a truck") << QStringList { "SUB" } << 1 << true << "00000"
                                                           << "";
        QTest::newRow("delivered") << QStringList { "TRK" } << 3 << true << "00000"
                                   << "";
        // With several orders selected, one truck and one carrier among them are enough to offer
        // both disconnects. Dispatching is for a single order, so its flag and tool tip are off.
        QTest::newRow("two assigned, truck and carrier")
            << QStringList { "TRK", "CAR" } << 1 << true << "00011"
            << "";
        // Connecting several orders needs at least one of type General among them; compare the row
        // "G0" with "SUB2" below.
        QTest::newRow("two unassigned, no general order")
            << QStringList { "SUB", "SUB2" } << 0 << true << "00000"
            << "";
        // Unlike for a single order, a hold does not turn connecting off here. Only the missing
        // truck row keeps the third flag at 0.
        QTest::newRow("two unassigned, the general one on hold")
            << QStringList { "HOLD", "SUB2" } << 0 << false << "01000"
            << "";
        QTest::newRow("two unassigned with a truck row")
            << QStringList { "G0", "SUB2" } << 0 << true << "01100"
            << "";
        QTest::newRow("two delivered") << QStringList { "G0", "TRK" } << 3 << true << "00000"
                                       << "";
    }

    void buttonRules()
    {
        QFETCH(QStringList, selected);
        QFETCH(int, status);
        QFETCH(bool, truckRow);
        QFETCH(QString, flags);
        QFETCH(QString, toolTip);
        // Shared by the data rows, so the tables are loaded once. Each row therefore has to set
        // the status, the truck row and the orders anew, or it would inherit them from the row
        // before.
        static std::unique_ptr<OrderPlanning> planning;
        if (!planning)
            planning = controller(QStringLiteral("OPR-"));
        QVERIFY(planning);
        // The seven seeded orders; with fewer, rows() would yield -1 for a key and the rule under
        // test would see a different selection.
        QCOMPARE(planning->orders()->rowCount(), 7);
        planning->setOrdersStatus(status);
        // OPR-T is the only truck with this prefix, so row 0 is that truck and -1 means none is
        // selected.
        planning->setTruckSelectedRow(truckRow ? 0 : -1);
        planning->setOrderSelectedRows(rows(*planning, selected));
        QCOMPARE(text(flagsOf(*planning)), flags);
        QCOMPARE(planning->dispatchButtonToolTip(), toolTip);
    }

    void connectAtMostOneHundred()
    {
        QVariantList many;
        // One order more than may be connected at a time. The numbers are padded to three digits,
        // from OPB-000 to OPB-100.
        for (int i = 0; i < 101; ++i)
            QVERIFY(add("orders",
                        { { "orderNumber", QStringLiteral("OPB-%1").arg(i, 3, 10, QLatin1Char('0')) },
                            { "status", "Unassigned" } })
                > 0);
        // The usual page of 100 would cut off the last order, and the limit could not be exceeded.
        auto planning = controller(QStringLiteral("OPB-"), 200);
        QVERIFY(planning);
        QCOMPARE(planning->orders()->rowCount(), 101);
        QList<int> all;
        for (int row = 0; row < 101; ++row)
            all.append(row);
        planning->setOrdersStatus(0);
        planning->setOrderSelectedRows(all);
        QVERIFY(planning->connectCarrierEnabled());
        server().clearRequestLog();
        QSignalSpy error(planning.get(), &OrderPlanning::error);
        // The refusal comes from the controller itself, so the error is there when the call
        // returns and needs no wait.
        planning->connectCarrier(uint(carrier));
        QCOMPARE(error.size(), 1);
        QCOMPARE(
            error.first().first().toString(), QStringLiteral("Maximum 100 orders are allowed at one time"));
        QVERIFY(planning->connectCarrierEnabled()); // the flags stay
        // Carrier id 0 is dropped before the limit is looked at: 101 orders are still selected,
        // yet no second error appears.
        planning->connectCarrier(0);
        QCOMPARE(error.size(), 1);

        // Exactly 100 orders are left, the largest selection that is accepted.
        all.removeLast();
        planning->setOrderSelectedRows(all);
        planning->connectCarrier(uint(carrier));
        // The flag is off as soon as the call returns, before the service has answered.
        QVERIFY(!planning->connectCarrierEnabled()); // cleared at once
        QTRY_COMPARE_WITH_TIMEOUT(server().requestLog(QStringLiteral("orders/connect")).size(), 1, 10000);
        const QVariantList posts = server().requestLog(QStringLiteral("orders/connect"));
        const QVariantMap post = posts.first().toMap();
        // The whole selection travels in one request, not in one request per order.
        QCOMPARE(post.value("params").toMap().value("ids").toList().size(), 100);
        QCOMPARE(post.value("body").toMap().value("carrierId").toLongLong(), carrier);
        QCOMPARE(error.size(), 1);
    }

    void connectSkipsConnectedOrdersAndMergesTracking()
    {
        const qint64 truck = add("trucks", { { "unitNumber", "OPC-T" } });
        // Three cases for one connect: an order that can be taken, one the service will refuse
        // because of its hold, and one that already has a carrier.
        const qint64 free = add("orders", { { "orderNumber", "OPC-1" }, { "status", "Unassigned" } });
        const qint64 held
            = add("orders", { { "orderNumber", "OPC-2" }, { "status", "Unassigned" }, { "hold", true } });
        const qint64 taken = add(
            "orders", { { "orderNumber", "OPC-3" }, { "status", "Assigned" }, { "carrierId", carrier } });
        auto planning = controller(QStringLiteral("OPC-"));
        QVERIFY(planning);
        // connectTruck() takes no truck id; the truck is the one in the selected row.
        planning->setTruckSelectedRow(rowOf(*planning->trucks(), truck));
        server().clearRequestLog();

        // Only orders that have neither truck nor carrier are sent.
        planning->setOrderSelectedRows({ rowOf(*planning->orders(), taken) });
        planning->connectTruck(true);
        QVERIFY(server().requestLog(QStringLiteral("orders/connect")).isEmpty());

        MacropointOrderModel *tracking = planning->macropointModel();
        // These settings are given to the tracking model beforehand, because connectTruck() puts
        // them into its own request.
        tracking->setMacropointAvailable(true);
        tracking->setCreateOrder(true);
        tracking->setTrackingDuration(12);
        planning->setOrderSelectedRows({ rowOf(*planning->orders(), free), rowOf(*planning->orders(), taken),
            rowOf(*planning->orders(), held) });
        // Both spies have to be in place before the call, as one answer sets off both signals.
        QSignalSpy warning(planning.get(), &OrderPlanning::warning);
        QSignalSpy finished(tracking, &MacropointOrderModel::macropointOrderCreationFinished);
        planning->connectTruck(false);
        // Processing is on from the moment of the call until the answer has been handled, which
        // the later check shows.
        QVERIFY(tracking->processing());
        QVERIFY(warning.wait(10000));
        QVERIFY2(warning.first().first().toString().contains(
                     QStringLiteral("Order %1 is on hold and was not assigned").arg(held)),
            qPrintable(warning.first().first().toString()));
        // Has no wait of its own: the tracking must have been reported finished by the time the
        // wait for the warning ends. The refused order does not turn the result into a failure.
        QCOMPARE(finished.size(), 1);
        QVERIFY(finished.first().first().toBool());
        QVERIFY(!tracking->processing());
        // The trucks' weeks are read again with the orders.
        QTRY_VERIFY_WITH_TIMEOUT(
            !server().requestLog(QStringLiteral("trucks-planning/list")).isEmpty(), 10000);
        // The order with a carrier is missing from the ids, while the held one is sent: the hold
        // is left to the service, whose answer becomes the warning above. The ids keep the order
        // of the selection.
        const QVariantMap post = server().requestLog(QStringLiteral("orders/connect")).first().toMap();
        QCOMPARE(post.value("params").toMap().value("ids").toList(),
            (QVariantList { QString::number(free), QString::number(held) }));
        const QVariantMap body = post.value("body").toMap();
        QCOMPARE(body.value("truckId").toLongLong(), truck);
        // The argument of connectTruck() arrives as this field.
        QCOMPARE(body.value("dispatched").toBool(), false);
        QCOMPARE(body.value("macropointOrder").toMap().value("trackingDuration").toInt(), 12);

        // Disconnecting trucks sends only the orders that have one.
        QTRY_VERIFY_WITH_TIMEOUT(
            planning->orders()->truckId(rowOf(*planning->orders(), free)) == uint(truck), 10000);
        // Reached only once the reloaded table shows the truck on the order, because disconnecting
        // picks its orders by what the table holds.
        server().clearRequestLog();
        planning->setOrderSelectedRows(
            { rowOf(*planning->orders(), free), rowOf(*planning->orders(), taken) });
        planning->disconnectTruck();
        QTRY_COMPARE_WITH_TIMEOUT(server().requestLog(QStringLiteral("orders/disconnect")).size(), 1, 10000);
        const QVariantList disconnects = server().requestLog(QStringLiteral("orders/disconnect"));
        // A single id is logged as plain text, several as a list, which is why toString() is used
        // here and toList() above.
        QCOMPARE(disconnects.first().toMap().value("params").toMap().value("ids").toString(),
            QString::number(free));

        // A refused disconnect shows the service's reason.
        QSignalSpy error(planning.get(), &OrderPlanning::error);
        server().armFault(QStringLiteral("orders/disconnect"), 409, 1,
            { { "body",
                QVariantMap { { "message", "The order has been dispatched; roll it back first." } } } });
        // This order has a carrier, so the disconnect really goes out and meets the armed refusal.
        planning->setOrderSelectedRows({ rowOf(*planning->orders(), taken) });
        planning->disconnectCarrier();
        QVERIFY(error.wait(10000));
        QVERIFY(error.first().first().toString().startsWith(QStringLiteral("Error: ")));
    }

    void tablesReloadAMinuteAfterEveryAnsweredLoad()
    {
        auto planning = controller(QStringLiteral("OPR-"));
        QVERIFY(planning);
        // The refresh is already running after the first successful load, without any further
        // call.
        QVERIFY(planning->ordersRefreshActive());
        QVERIFY(planning->trucksRefreshActive());
        // A failed load restarts the minute too.
        // Other controllers of this program load too: every orders load fails
        // until this one's has.
        server().armFault(QStringLiteral("orders/list"), 400, 1000);
        // Listens to this controller's own table, so a failed load of another controller does not
        // end the wait.
        QSignalSpy failed(planning->orders(), &TableModel::error);
        QVERIFY(failed.wait(20000));
        // The faults have to go before the next refresh, or the loads awaited below would be
        // refused too.
        server().clearFaults();
        QVERIFY(planning->ordersRefreshActive());
        server().clearRequestLog();
        QTRY_VERIFY_WITH_TIMEOUT(!server().requestLog(QStringLiteral("orders/list")).isEmpty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(
            !server().requestLog(QStringLiteral("trucks-planning/list")).isEmpty(), 20000);
    }

    void postingToDatAndHoursOfService()
    {
        auto planning = controller(QStringLiteral("OPD-"));
        QVERIFY(planning);
        // Whether a truck may be posted depends on the providers of its company, so the flag is
        // not checked before they have been asked for.
        QTRY_VERIFY_WITH_TIMEOUT(
            !server().requestLog(QStringLiteral("trucks-planning/load-board-posting-providers")).isEmpty(),
            10000);
        QTest::qWait(50); // the providers' answer comes through the event queue
        const int dat = rowOf(*planning->trucks(), truckDat);
        const int quiet = rowOf(*planning->trucks(), truckOther);
        QVERIFY(dat >= 0 && quiet >= 0);
        // The hours of service requests are counted from here: one for the first truck, two after
        // the other, three on the return to the first.
        server().clearRequestLog();
        planning->setTruckSelectedRow(dat);
        QVERIFY(planning->postToDATEnabled());
        QCOMPARE(planning->postingIdDAT(), QStringLiteral("P-77"));
        QTRY_COMPARE_WITH_TIMEOUT(
            server().requestLog(QStringLiteral("eld-providers/hos-status")).size(), 1, 10000);
        // This truck has no driver, yet selecting it still sends a request for the status.
        planning->setTruckSelectedRow(quiet);
        QVERIFY(!planning->postToDATEnabled());
        QCOMPARE(planning->postingIdDAT(), QString());
        planning->setTruckSelectedRow(-1);
        QVERIFY(!planning->postToDATEnabled());
        // Row -1 asks nothing: the second request is the other truck's.
        QTRY_COMPARE_WITH_TIMEOUT(
            server().requestLog(QStringLiteral("eld-providers/hos-status")).size(), 2, 10000);

        // A reload with the same driver asks nothing; another driver asks again.
        planning->setTruckSelectedRow(dat);
        QTRY_COMPARE_WITH_TIMEOUT(
            server().requestLog(QStringLiteral("eld-providers/hos-status")).size(), 3, 10000);
        // From here one request in total is expected over two reloads: none for the one with the
        // same driver and one for the one after the change. An extra request would make the count
        // 2.
        server().clearRequestLog();
        QVERIFY(selectAndWait(*planning->trucks()));
        // Had the reload asked again, the request would have been sent by now
        // (it goes out as the rows are handled); its answer is waited for below.
        HttpRequest change;
        // Changes the driver directly at the service, so the controller learns of it only through
        // the reload that follows.
        change.put(QStringLiteral("trucks/%1").arg(truckDat), { { "driverId", driverB } });
        QVERIFY(HttpTestSupport::waitForResult(change).isSuccess());
        QVERIFY(selectAndWait(*planning->trucks()));
        // Makes sure the row found before the reloads is still this truck and already shows the
        // new driver.
        QCOMPARE(planning->trucks()->driverId(dat), QString::number(driverB));
        QTRY_COMPARE_WITH_TIMEOUT(
            server().requestLog(QStringLiteral("eld-providers/hos-status")).size(), 1, 10000);
    }

    // Columns 4 to 11 are days, counted from the Monday of the shown week, so the date is that
    // Monday plus column minus 4. For week 1 and column 6 the Monday is 17 March, and two days
    // later is 19 March. Column 11 is already the next Monday, while 12 and -1 lie outside.
    void calendarDayOfATruck_data()
    {
        QTest::addColumn<int>("week");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("date");
        QTest::newRow("Friday of the week before") << -1 << 8 << "2025-03-07";
        QTest::newRow("Monday after this week") << 0 << 11 << "2025-03-17";
        QTest::newRow("Wednesday next week") << 1 << 6 << "2025-03-19";
        QTest::newRow("no day column") << 0 << 12 << "";
        QTest::newRow("no column") << 0 << -1 << "";
    }

    void calendarDayOfATruck()
    {
        QFETCH(int, week);
        QFETCH(int, column);
        QFETCH(QString, date);
        // A Wednesday, which makes Monday 10 March the start of week 0. It is set before the
        // controller is made and the week chosen, so both go by the fixed day.
        DateHelper::setFixedDateTime(QDateTime(QDate(2025, 3, 12), QTime(12, 0), Qt::UTC));
        static std::unique_ptr<OrderPlanning> planning;
        if (!planning)
            planning = controller(QStringLiteral("OPD-"));
        QVERIFY(planning);
        planning->trucks()->setCurrentWeekNumber(week);
        server().clearRequestLog();
        QSignalSpy opened(planning.get(), &OrderPlanning::openOrder);
        // Truck id 0 must send nothing. The request counts below check this as well, since they
        // allow one request in total.
        planning->openOrderForTruck(0, 8);
        planning->openOrderForTruck(uint(truckDat), column);
        if (date.isEmpty()) {
            // Nothing is sent for these: a marker request shows the log is complete.
            planning->openOrderForTruck(uint(truckDat), 4);
            // The rows without a date use week 0, so the marker's column 4 is Monday 10 March.
            // That date shows the single logged request is the marker and not the call before it.
            QTRY_COMPARE_WITH_TIMEOUT(
                server().requestLog(QStringLiteral("trucks-planning/order-for-truck")).size(), 1, 10000);
            QCOMPARE(server()
                         .requestLog(QStringLiteral("trucks-planning/order-for-truck"))
                         .first()
                         .toMap()
                         .value("params")
                         .toMap()
                         .value("date")
                         .toString(),
                QStringLiteral("2025-03-10"));
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(
            server().requestLog(QStringLiteral("trucks-planning/order-for-truck")).size(), 1, 10000);
        const QVariantList asked = server().requestLog(QStringLiteral("trucks-planning/order-for-truck"));
        const QVariantMap params = asked.first().toMap().value("params").toMap();
        QCOMPARE(params.value("truckId").toString(), QString::number(truckDat));
        QCOMPARE(params.value("date").toString(), date);
    }

    void openOrderOfADay()
    {
        const qint64 truck = add("trucks", { { "unitNumber", "OPO-T" } });
        // The order runs from 2020 to 2040 because this test uses the real clock: the Monday asked
        // for below falls within it in whatever week of those years the test runs.
        const qint64 order = add("orders",
            { { "orderNumber", "OPO-1" }, { "status", "Assigned" }, { "truckId", truck },
                { "shipperDateFrom", "2020-01-01T08:00:00" }, { "consigneeDateTo", "2040-01-01T08:00:00" } });
        auto planning = controller(QStringLiteral("OPO-"));
        QVERIFY(planning);
        QSignalSpy opened(planning.get(), &OrderPlanning::openOrder);
        planning->openOrderForTruck(uint(truck), 4);
        QVERIFY(opened.wait(10000));
        QCOMPARE(opened.first().first().toUInt(), uint(order));
    }

    void searchInOtherStatuses()
    {
        const qint64 delivered = add("orders", { { "orderNumber", "OPS-1" }, { "status", "Delivered" } });
        QVERIFY(delivered > 0);
        // Made without controller(), as the search works on the filters passed to it and needs no
        // loaded table.
        auto planning = std::make_unique<OrderPlanning>();
        server().clearRequestLog();
        QSignalSpy found(planning.get(), &OrderPlanning::foundInStatus);
        // An empty list of filters asks nothing; the single logged search below belongs to the
        // second call.
        planning->searchForOtherStatuses({});
        planning->searchForOtherStatuses({ QStringLiteral("{\"orderNumber\":{\"$eq\":\"OPS-1\"}}") });
        QVERIFY(found.wait(10000));
        QCOMPARE(
            server().requestLog(QStringLiteral("orders/list/search")).size(), 1); // none for the empty list
        // The status comes back as its number, the same 3 that stands for delivered in
        // buttonRules_data().
        QCOMPARE(found.first().first().toUInt(), 3u);                             // "Delivered", a key name
        const QVariantMap params = server()
                                       .requestLog(QStringLiteral("orders/list/search"))
                                       .first()
                                       .toMap()
                                       .value("params")
                                       .toMap();
        // Only the status is asked for, as that is what the signal reports.
        QCOMPARE(params.value("fields").toString(), QStringLiteral("status"));
        QCOMPARE(params.value("sort").toString(), QStringLiteral("status||ASC"));
    }

    void filtersAndChoices()
    {
        OrderPlanning planning;
        QVERIFY(planning.truckTableVisible());
        // No status checked gives an empty filter, not a list of all of them.
        QCOMPARE(planning.truckStatusesFilter(), QString());
        auto *statuses = qobject_cast<MultiComboBoxModel *>(planning.truckStatusesModel());
        statuses->setData(statuses->index(0), true, MultiComboBoxModel::CheckedRole);
        statuses->setData(statuses->index(2), true, MultiComboBoxModel::CheckedRole);
        // The values are one above the row numbers: rows 0 and 2 give 1 and 3, joined by a comma.
        QCOMPARE(planning.truckStatusesFilter(), QStringLiteral("1,3"));
        auto *groups = qobject_cast<MultiComboBoxModel *>(planning.driverGroupsModel());
        // The groups come from the service after the controller is made, so their rows have to be
        // awaited, unlike those of the statuses above.
        QTRY_VERIFY_WITH_TIMEOUT(groups->rowCount() >= 3, 10000); // the demo's driver groups
        QCOMPARE(planning.driverGroupsFilter(), QString());
        groups->setData(groups->index(0), true, MultiComboBoxModel::CheckedRole);
        QCOMPARE(planning.driverGroupsFilter(), groups->checkedValues().first().toString());
        QVERIFY(planning.timeIntervalModel());
        // The default page is as large as the number of orders that may be connected at one time.
        QCOMPARE(planning.orders()->limitCount(), 100);
    }

    void failedDriverGroupsAddNothing()
    {
        // Armed before the controller exists, because its construction already asks for the driver
        // groups.
        server().armFault(QStringLiteral("trucks-planning/driver-groups"), 500, 1);
        OrderPlanning planning;
        QSignalSpy error(&planning, &OrderPlanning::error);
        // The fault is armed for one request, so an empty list means the request for the groups
        // has met it.
        QTRY_VERIFY_WITH_TIMEOUT(server().armedFaults().isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(
            !server().requestLog(QStringLiteral("trucks-planning/load-board-posting-providers")).isEmpty(),
            10000);
        // Nothing signals that a failed answer was handled, so the test gives the event loop some
        // time before it checks that no row and no error appeared.
        QTest::qWait(100);
        QCOMPARE(qobject_cast<MultiComboBoxModel *>(planning.driverGroupsModel())->rowCount(), 0);
        QCOMPARE(error.size(), 0);
    }
};

QTEST_MAIN(TestOrderPlanning)
#include "tst_orderplanning.moc"
