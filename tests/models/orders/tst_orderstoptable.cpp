/*
 * Stores orders with chosen stops in the test server, loads them through OrderStopHttpTableModel
 * and checks the table's answers. selectData() takes the order's status and works asynchronously;
 * updateDistanceRequired then reports whether the stops differ from the previous good load of the
 * same order. The load() helper returns that flag, so a test can chain loads on one table and read
 * each result as a comparison with the one before. The path has to be set before loading, and a
 * new path starts the comparison afresh.
 */
#include "OrderLegsFixture.h"
#include "common/RequestLog.h"
#include "common/SessionTestCase.h"
#include "models/orders/OrderModel.h"
#include "models/orders/OrderStopHttpTableModel.h"
#include "models/orders/OrderStopModel.h"
#include "models/tables/ColumnsModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <utility>

using OrderLegsFixture::create;
using Type = OrderStopModel::Type;
using Status = OrderStopModel::Status;

namespace {

// One stop in short form for the data rows: { "Pickup" } is a waiting stop with no arrival.
struct Stop
{
    QString type;
    QString status = QStringLiteral("Available");
    // Decides whether an arrival time is stored. It is separate from the status text, so a row for
    // a checked-in stop sets both.
    bool checkedIn = false;
};

// Sends the change past the table and blocks until the answer is there, so the next load sees it.
// False means that the request failed.
bool put(const QString &path, const QVariantMap &fields)
{
    HttpRequest request;
    request.put(path, HttpParams(fields));
    return HttpTestSupport::waitForResult(request).isSuccess();
}

} // namespace

// Lets QList<Stop> travel through a QVariant, which the data column and QFETCH need. The macro has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<Stop>)

// The stops table of the order page against the local service: the row
// questions, the status a waiting stop shows for the order's state, and the
// distance check after every load.
class TestOrderStopTable : public SessionTestCase
{
    Q_OBJECT

    QString depot;
    QString dock;

    // A new order with these stops, in this order; its id.
    QString orderWith(const QList<Stop> &stops)
    {
        const QString order
            = storeAsService("orders", { QVariantMap { { "orderNumber", "ST-1" } } }).value(0);
        QVariantList records;
        int priority = 1;
        for (const Stop &stop : stops) {
            // Odd priorities get the depot and even ones the dock, so three stops go depot, dock,
            // depot. Braced lists are evaluated from left to right, so the location is chosen
            // before priority++ takes effect.
            QVariantMap record { { "type", stop.type }, { "status", stop.status },
                { "locationId", priority % 2 ? depot : dock }, { "priority", priority++ } };
            if (stop.checkedIn)
                record.insert("actualDateFrom", "2026-03-02T08:00:00Z");
            records.append(record);
        }
        // Stored as the service books them: the table shows also values the
        // stop form would refuse.
        if (!records.isEmpty())
            server().addRecords(tenant(), QStringLiteral("orders/%1/stops").arg(order), records);
        return order;
    }

    // Loads the table and answers the distance check it reported.
    static bool load(OrderStopHttpTableModel &table, int orderStatus = OrderModel::Unassigned)
    {
        // A timeout gives false as well, the same as unchanged stops. Where that matters the tests
        // also check the row count or use a spy of their own.
        QSignalSpy distance(&table, &OrderStopHttpTableModel::updateDistanceRequired);
        table.selectData(orderStatus);
        if (!distance.wait(10000))
            return false;
        return distance.last().first().toBool();
    }

    static void pointAt(OrderStopHttpTableModel &table, const QString &order)
    {
        table.setPath(QStringLiteral("orders/%1/stops").arg(order));
    }

    // The text in the status cell, which may be adapted to the order's state; stopStatus() gives
    // the stored value. The column must be visible for this lookup.
    static QString shownStatus(const OrderStopHttpTableModel &table, int row)
    {
        return table.rowItems(row).value(table.columnIndex("status")).toString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        depot = create("locations", { { "name", "Depot" }, { "latitude", 41.8 }, { "longitude", -87.6 } });
        dock = create("locations", { { "name", "Dock" }, { "latitude", 39.1 }, { "longitude", -84.5 } });
        QVERIFY(!depot.isEmpty() && !dock.isEmpty());
    }

    // Without a pickup the first row takes its place, and an empty table gives -1.
    void rowQuestions_data()
    {
        QTest::addColumn<QList<Stop>>("stops");
        QTest::addColumn<int>("firstPickup");
        QTest::addColumn<bool>("firstCheckedIn");
        QTest::addColumn<bool>("checkedInElsewhere");
        QTest::newRow("pickup second")
            << QList<Stop> { { "Delivery" }, { "Pickup" }, { "Delivery" } } << 1 << false << false;
        QTest::newRow("no pickup") << QList<Stop> { { "Delivery" }, { "Delivery" } } << 0 << false << false;
        QTest::newRow("empty") << QList<Stop> {} << -1 << false << false;
        // A check-in above the pickup counts too: the question is whether a row other than the
        // first pickup is checked in, wherever it stands.
        QTest::newRow("checked in above the pickup")
            << QList<Stop> { { "Delivery", "CheckedIn", true }, { "Pickup" } } << 1 << false << true;
        // With no pickup, row 0 is the reference row, so its check-in belongs to the first stop
        // and not to another one.
        QTest::newRow("only a checked-in delivery")
            << QList<Stop> { { "Delivery", "CheckedIn", true } } << 0 << true << false;
        // The SplitPickup in row 0 is passed over and the LTLPickup in row 1 is taken as the first
        // pickup.
        QTest::newRow("LTL pickup counts")
            << QList<Stop> { { "SplitPickup" }, { "LTLPickup", "CheckedIn", true } } << 1 << true << false;
    }

    void rowQuestions()
    {
        QFETCH(QList<Stop>, stops);
        OrderStopHttpTableModel table;
        pointAt(table, orderWith(stops));
        // A first load has nothing to compare with, so it asks for no distance update, even with
        // stops present.
        QVERIFY(!load(table));
        QCOMPARE(table.rowCount(), stops.size());
        QTEST(table.firstPickupRow(), "firstPickup");
        QTEST(table.isFirstPickupCheckedIn(), "firstCheckedIn");
        QTEST(table.isCheckedInAfterFirstPickup(), "checkedInElsewhere");
    }

    // One row per type, plus a last row whose type and status are both unknown to the model.
    void typesStatusesAndCloning()
    {
        const QStringList types { "Pickup", "Delivery", "SplitPickup", "SplitDrop", "LTLPickup",
            "LTLDelivery", "Stop", "OrderPickup", "OrderDelivery", "EmptyMove", "Teleport" };
        QList<Stop> stops;
        for (const QString &type : types)
            stops.append(
                { type, type == "Teleport" ? QStringLiteral("Lost") : QStringLiteral("Dispatched") });
        OrderStopHttpTableModel table;
        pointAt(table, orderWith(stops));
        load(table);
        QCOMPARE(table.rowCount(), types.size());
        // The true entries are Pickup, Delivery, SplitDrop and Stop, the same four that
        // OrderStopModel::isCloneableType() accepts.
        const QList<bool> cloneable { true, true, false, true, false, false, true, false, false, false,
            false };
        for (int row = 0; row < types.size(); ++row) {
            QCOMPARE(table.isStopCloneable(row), cloneable.at(row));
            QCOMPARE(table.stopStatus(row), row == types.size() - 1 ? -1 : int(Status::Dispatched));
        }
        QCOMPARE(table.stopType(0), int(Type::Pickup));
        QCOMPARE(table.stopType(9), int(Type::EmptyMove));
        // Two kinds of failure stay apart: an unknown text in a real row gives -1, while a row
        // outside the table gives 0. rowCount() itself is already one past the end.
        QCOMPARE(table.stopType(10), -1);
        QCOMPARE(table.stopType(-1), 0);
        QCOMPARE(table.stopStatus(-1), 0);
        QCOMPARE(table.stopType(table.rowCount()), 0);
        QVERIFY(!table.isStopCloneable(-1));
        QCOMPARE(table.stopLtlOrderId(-1), 0u);
        QCOMPARE(table.tenderStopId(0), 0u);
    }

    void waitingStopsShowTheOrdersState()
    {
        const QString order = orderWith({ { "Pickup", "InProgress" }, { "Delivery", "Available" },
            { "Delivery", "Dispatched" }, { "Delivery", "CheckedIn", true }, { "Stop", "Lost" } });
        OrderStopHttpTableModel table;
        pointAt(table, order);

        // For an order not yet running, InProgress and the unknown "Lost" are both shown as
        // Available; Dispatched and CheckedIn stay as they are.
        load(table, OrderModel::Assigned);
        const QStringList assigned { "Available", "Available", "Dispatched", "CheckedIn", "Available" };
        for (int row = 0; row < table.rowCount(); ++row)
            QCOMPARE(shownStatus(table, row), assigned.at(row));
        // The row's own status stays what the service sent.
        QCOMPARE(table.stopStatus(0), int(Status::InProgress));

        // Created after the first load, so it records the rewriting of the cells in the second
        // one.
        QSignalSpy changed(&table, &QAbstractItemModel::dataChanged);
        load(table, OrderModel::InProgress);
        const QStringList moving { "InProgress", "InProgress", "Dispatched", "CheckedIn", "InProgress" };
        for (int row = 0; row < table.rowCount(); ++row)
            QCOMPARE(shownStatus(table, row), moving.at(row));
        // Row 1 now shows InProgress, yet its stored status is still Available. Code that decides
        // by status must know which of the two it reads.
        QCOMPARE(table.stopStatus(1), int(Status::Available));
        QVERIFY(!changed.isEmpty());

        // Hidden by the user: nothing to rewrite, and the check still runs.
        ColumnsModel *columns = table.columns();
        for (int row = 0; row < columns->rowCount(); ++row) {
            if (columns->index(row).data(ColumnsModel::NameRole) == "status")
                QVERIFY(columns->setData(columns->index(row), true, ColumnsModel::HiddenRole));
        }
        // Drops what hiding the column may have signalled, so the check below concerns the next
        // load alone.
        changed.clear();
        // A spy of its own instead of load(), whose false would not show whether the check ran or
        // timed out.
        QSignalSpy distance(&table, &OrderStopHttpTableModel::updateDistanceRequired);
        table.selectData(OrderModel::Assigned);
        QVERIFY(distance.wait(10000));
        QCOMPARE(table.columnIndex("status"), -1);
        QVERIFY(changed.isEmpty());
        QCOMPARE(table.stopStatus(0), int(Status::InProgress));
    }

    // The loads form a chain, each compared with the one before, so adding or removing one changes
    // what the later ones mean.
    void distanceCheck()
    {
        const QString order = orderWith({ { "Pickup" }, { "Delivery" }, { "Delivery" } });
        OrderStopHttpTableModel table;
        pointAt(table, order);
        QCOMPARE(table.isFirstPickupCheckedIn(), false);
        QVERIFY2(!load(table), "the first load");
        QVERIFY2(!load(table), "unchanged");
        // Row 1 was stored with priority 2 and so at the dock; changing its location to the depot
        // is a real move.
        const QString first = table.rowId(1);

        // A moved stop.
        QVERIFY(put(QStringLiteral("orders/%1/stops/%2").arg(order, first), { { "locationId", depot } }));
        QVERIFY2(load(table), "a moved stop");

        // Swapped priorities: stops change their order only through the
        // order's operations, so the service answers the same stops with
        // the priorities of the last two exchanged, twice.
        const QString list = QStringLiteral("orders/%1/stops/list").arg(order);
        // Repeats the table's own last query, so the prepared answer has the fields and rows that
        // the table asks for.
        const QList<QUrlQuery> sent = RequestLog::queries(server(), list);
        QVERIFY(!sent.isEmpty());
        HttpRequest request;
        request.setUrlQueryItems(sent.last().queryItems(QUrl::FullyDecoded));
        request.get(list);
        // Fetched before the prepared answer is armed; afterwards this request would use up one of
        // its two turns.
        const HttpResult stored = HttpTestSupport::waitForResult(request);
        QVERIFY(stored.isSuccess());
        QVariantMap answer = stored.document.toVariant().toMap();
        QVariantList items = answer.value("items").toList();
        QCOMPARE(items.size(), 3);
        QVariantMap one = items[1].toMap();
        QVariantMap two = items[2].toMap();
        QVERIFY(one.contains("priority"));
        // Priorities 2 and 3 change places while the ids, locations and list positions stay, so
        // the priority alone has to be noticed.
        std::swap(one["priority"], two["priority"]);
        items[1] = one;
        items[2] = two;
        answer.insert("items", items);
        // The second turn is needed for the "unchanged again" load: the real list would bring the
        // old priorities back and count as another change.
        server().armFault(list, 200, 2, { { "body", answer } });
        QVERIFY2(load(table), "swapped priorities");
        QVERIFY2(!load(table), "unchanged again");

        // Another order's stops are no change of this one.
        pointAt(table, orderWith({ { "Pickup" } }));
        QVERIFY2(!load(table), "another order");
        QCOMPARE(table.rowCount(), 1);
    }

    // A failed load must not become the basis for comparison. After a failed first load the next
    // good one still counts as the first.
    void failedLoadsTakeNoReference()
    {
        const QString order = orderWith({ { "Pickup" }, { "Delivery" } });
        OrderStopHttpTableModel table;
        pointAt(table, order);
        server().armFault(QStringLiteral("orders/%1/stops/list").arg(order), 500);
        QSignalSpy failed(&table, &TableModel::error);
        QVERIFY2(!load(table), "a failed first load");
        QCOMPARE(failed.size(), 1);
        QCOMPARE(table.rowCount(), 0);
        QVERIFY2(!load(table), "the first good load");
        QCOMPARE(table.rowCount(), 2);

        server().armFault(QStringLiteral("orders/%1/stops/list").arg(order), 500);
        QVERIFY2(!load(table), "a failed reload");
        // A failed reload keeps the two rows and the earlier reference, so the same stops arriving
        // next are no change.
        QCOMPARE(table.rowCount(), 2);
        QVERIFY2(!load(table), "the same stops again");
    }
};

QTEST_MAIN(TestOrderStopTable)
#include "tst_orderstoptable.moc"
