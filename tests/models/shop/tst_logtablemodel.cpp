/*
 * Runs a LogTableModel against a local test service that is seeded once with one part and three
 * log rows, which the test slots then share. A test sets the part id, calls select or
 * selectAndWait, and reads rows, order ids and order types back from the table. Faults and delays
 * armed on the part's log path shape the answers, and spies on the reset and error signals show
 * when the table really changed. Both the arming and the spies have to come before the select they
 * are meant for.
 */
#include "common/SessionTestCase.h"
#include "models/shop/LogTableModel.h"
#include "models/tables/ColumnsModel.h"

#include <QSignalSpy>
#include <QTest>

// A part's usage log against the local service: newest first, the order
// each row opens whatever the user shows, one reset per answer, and only
// the latest select's answer applies.
class TestLogTableModel : public SessionTestCase
{
    Q_OBJECT

    QString part;

    // Built on each call because the part id is known only once initTestCase has run.
    QString logPath() const { return QStringLiteral("parts/%1/log").arg(part); }

private Q_SLOTS:
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        const QVariantList parts = server().addRecords(session->tenant(), "parts", QVariantMap {});
        QCOMPARE(parts.size(), 1);
        part = parts.first().toMap().value("id").toString();
        QVariantList rows;
        // Stored out of date order, 2, 9 and 5 March, with orders 7, 8 and 9. The expected 8, 9, 7
        // is then neither the insertion order nor its reverse, so only sorting by date gives it.
        rows << QVariantMap { { "partId", part }, { "date", "2026-03-02T08:00:00Z" }, { "orderName", "WO-7" },
            { "quantity", 2 }, { "price", 10.5 }, { "activity", "Installed" }, { "orderId", 7 },
            { "type", "WorkOrder" } }
             << QVariantMap { { "partId", part }, { "date", "2026-03-09T08:00:00Z" }, { "orderName", "SO-8" },
                    { "quantity", 12 }, { "price", 9.75 }, { "activity", "Received" }, { "orderId", 8 },
                    { "type", "StockOrder" } }
             << QVariantMap { { "partId", part }, { "date", "2026-03-05T08:00:00Z" }, { "orderName", "XO-9" },
                    { "quantity", 1 }, { "price", 11 }, { "activity", "Moved" }, { "orderId", 9 },
                    { "type", "Transfer" } };
        QCOMPARE(server().addRecords(session->tenant(), "part-log", rows).size(), 3);
    }

    void rowsNewestFirstWithTheirOrders()
    {
        LogTableModel table;
        QCOMPARE(table.limitCount(), 25);
        QVERIFY(!table.hasTotalHeader());
        QVERIFY(!table.hasAverageHeader());
        QCOMPARE(table.columns()->listActiveColumns(),
            QStringList({ "date", "orderName", "quantity", "price", "activity" }));
        table.setPartId(part);
        QVERIFY(selectAndWait(table));
        QCOMPARE(table.rowCount(), 3);
        QCOMPARE(table.totalCount(), 3);
        QCOMPARE(table.orderId(0), "8");
        QCOMPARE(table.orderId(1), "9");
        QCOMPARE(table.orderId(2), "7");

        // The user hides the order and moves the activity first.
        ColumnsModel *columns = table.columns();
        QVERIFY(columns->setData(columns->index(1), true, ColumnsModel::HiddenRole));
        // The list still counts the hidden column, so the activity is at 4 as before.
        columns->move(4, 0, 1);
        QVERIFY(selectAndWait(table));
        QCOMPARE(table.columnIndex("orderName"), -1);
        const QList<QPair<QString, int>> expected { { "8", LogTableModel::StockOrder }, { "9", -1 },
            { "7", LogTableModel::WorkOrder } };
        // Ids and types must not depend on the visible columns: the order name is hidden by now
        // and the first column is another one. The Transfer row still gives its id 9, but -1 as
        // its type.
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(table.orderId(row), expected.at(row).first);
            QCOMPARE(int(table.orderType(row)), expected.at(row).second);
        }
        QCOMPARE(table.orderId(-1), QString());
        // One row before the first and one past the last of three.
        QCOMPARE(table.orderType(-1), LogTableModel::None);
        QCOMPARE(table.orderType(3), LogTableModel::None);
    }

    void noPartSendsNothing()
    {
        LogTableModel table;
        QSignalSpy reset(&table, &QAbstractItemModel::modelAboutToBeReset);
        for (const QString &none : { QStringLiteral("0"), QString() }) {
            table.setPartId(none);
            table.select();
        }
        // A request would leave from the event loop, so counting straight after select could miss
        // it. The count of 0 also needs a request log that starts empty for this slot, as the slot
        // before it has selected a log already.
        QTest::qWait(50);
        QCOMPARE(server().requestCount("parts/*/log"), 0);
        QVERIFY(reset.isEmpty());
    }

    void unknownPartIsReported()
    {
        LogTableModel table;
        table.setPartId("999999");
        QSignalSpy failed(&table, &TableModel::error);
        table.select();
        QVERIFY(failed.wait(10000));
        QCOMPARE(server().requestLog("parts/999999/log").first().toMap().value("status").toInt(), 404);
    }

    void failedReloadKeepsTheRows()
    {
        LogTableModel table;
        table.setPartId(part);
        QVERIFY(selectAndWait(table));
        // Armed after the first good select, so that the fault hits the reload and there are rows
        // to keep.
        server().armFault(logPath(), 500);
        QSignalSpy failed(&table, &TableModel::error);
        QSignalSpy reset(&table, &QAbstractItemModel::modelAboutToBeReset);
        table.select();
        QVERIFY(failed.wait(10000));
        QVERIFY(!failed.first().first().toString().isEmpty());
        QCOMPARE(table.rowCount(), 3);
        QCOMPARE(table.totalCount(), 3);
        QVERIFY(reset.isEmpty());
    }

    void resetOnlyWhenTheAnswerComes()
    {
        LogTableModel table;
        table.setPartId(part);
        // The answer is held for 400 ms and the first wait below lasts 150, so that wait ends well
        // before any row can arrive.
        server().armDelay(logPath(), 400);
        QSignalSpy aboutToReset(&table, &QAbstractItemModel::modelAboutToBeReset);
        QSignalSpy reset(&table, &QAbstractItemModel::modelReset);
        table.select();
        // While the service holds the answer the views keep reading the old rows.
        QVERIFY(!aboutToReset.wait(150));
        QVERIFY(reset.wait(10000));
        QCOMPARE(aboutToReset.size(), 1);
        QCOMPARE(table.rowCount(), 3);
    }

    void newerAnswerWins()
    {
        LogTableModel table;
        table.setPartId(part);
        // The first answer is older and comes last, with one row only.
        server().armFault(logPath(), 200, 1,
            { { "delayMs", 400 },
                { "body",
                    QVariantList { QVariantMap { { "date", "2026-01-01T00:00:00Z" }, { "orderName", "OLD" },
                        { "orderId", 1 }, { "type", "WorkOrder" } } } } });
        QSignalSpy reset(&table, &QAbstractItemModel::modelReset);
        table.select();
        // The second request leaves only once the first holds the fault.
        QTRY_VERIFY_WITH_TIMEOUT(server().armedFaults().isEmpty(), 10000);
        // The fault was armed for one request, so this select gets the three stored rows at once
        // while the first answer is still held.
        table.select();
        QVERIFY(reset.wait(10000));
        QCOMPARE(table.rowCount(), 3);
        // The held answer comes and changes nothing.
        QVERIFY(!reset.wait(1000));
        // Both requests did go out, so the single reset means the late answer was dropped, not
        // that a select was skipped.
        QCOMPARE(server().requestCount(logPath()), 2);
        QCOMPARE(table.rowCount(), 3);
        QCOMPARE(reset.size(), 1);
    }
};

QTEST_MAIN(TestLogTableModel)
#include "tst_logtablemodel.moc"
