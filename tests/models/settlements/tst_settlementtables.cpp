/*
 * Loads two kinds of settlement table from a local service and checks their rows and the queries
 * they sent. The set-up stores one driver with 27 settlements, an owner settlement paired with the
 * first of them and two movements, and keeps the ids in fields that the cases only read. A case
 * builds a table, selects, waits for the answer, then compares the rows with the stored records or
 * the request log with the expected parameters.
 */
#include "common/RequestLog.h"
#include "common/SessionTestCase.h"
#include "models/settlements/DriverSettlementsListModel.h"
#include "models/settlements/OrdersTableModel.h"
#include "models/tables/ColumnsModel.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// The settlement tables of a driver against the local service: the driver's
// saved settlements with their vendor and company, and the movements one
// settlement pays, an owner's at its pair's movements.
class TestSettlementTables : public SessionTestCase
{
    Q_OBJECT

    QString driver;
    QString settlement; // the driver's, with two movements
    QString owner;      // the owner settlement paired with it
    // In the order they were added; whether an index is odd or even tells which vendor and company
    // the settlement has.
    QStringList settlementIds;
    QVariantMap movement; // the later of the two, as stored

    // Takes one map or a list of maps and gives back the stored records as a list, with the ids
    // the service gave them.
    QVariantList add(const QString &path, const QVariant &records)
    {
        return server().addRecords(session->tenant(), path, records);
    }

    // Sets up a table but does not select, so the caller decides when the request goes out. Row
    // ids are taken from "orderId", not from the movement's own id.
    std::unique_ptr<OrdersTableModel> movements(const QString &id, const QString &paired,
        const QString &driverId, bool ownerSettlement, double payValue)
    {
        auto table = std::make_unique<OrdersTableModel>(id, paired, driverId, ownerSettlement, payValue);
        table->setColumns(OrdersTableModel::columnSet(table.get()), "settlement_orders", true);
        table->setDefaultSort("endDate", Qt::DescendingOrder);
        table->setLimitCount(25);
        table->setRowIdName("orderId");
        return table;
    }

    // The latest query sent for this settlement's orders. With no request it is an empty query,
    // which then fails the comparison of names.
    QUrlQuery lastQuery(const QString &id)
    {
        const QList<QUrlQuery> sent
            = RequestLog::queries(server(), QStringLiteral("settlements/%1/orders").arg(id));
        return sent.isEmpty() ? QUrlQuery() : sent.last();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The base's set-up comes first, because add needs the session and the service.
        SessionTestCase::initTestCase();
        driver = add("drivers", QVariantMap { { "firstName", "Sam" }, { "lastName", "Payee" } })
                     .first()
                     .toMap()
                     .value("id")
                     .toString();
        QVariantList records;
        // With the owner settlement this makes 28, more than the 25 rows of a page. Odd indexes
        // get vendor 12 and company 3, even ones null for both.
        for (int i = 0; i < 27; ++i)
            records.append(QVariantMap { { "driverId", driver }, { "date", "2026-02-01" },
                { "type", "Driver" }, { "companyName", "Northwind Freight Lines" }, { "total", 100 + i },
                { "vendorId", i % 2 ? QVariant("12") : QVariant() },
                { "invoicingCompanyId", i % 2 ? QVariant(3) : QVariant() } });
        for (const QVariant &stored : add("settlements", records))
            settlementIds.append(stored.toMap().value("id").toString());
        settlement = settlementIds.first();
        // Added after the 27 with the same date, so it is the one expected on top of the page. The
        // pair's id is stored as a number, though the ids are kept here as text.
        owner = add("settlements",
            QVariantMap { { "driverId", driver }, { "date", "2026-02-01" }, { "type", "Owner" },
                { "pairedSettlementId", settlement.toInt() } })
                    .first()
                    .toMap()
                    .value("id")
                    .toString();
        // The first movement leaves out keys such as status and rate, to show what missing values
        // read as. The second, which ends later, fills every column.
        const QVariantList legs = add("settlement-movements",
            QVariantList { QVariantMap { { "settlementId", settlement }, { "driverId", driver },
                               { "orderId", 41 }, { "loadNumber", "LD-41" }, { "startDate", "2026-01-20" },
                               { "endDate", "2026-01-21" }, { "payUnit", 800 } },
                QVariantMap { { "settlementId", settlement }, { "driverId", driver }, { "orderId", 42 },
                    { "loadNumber", "LD-42" }, { "status", "Loaded" }, { "invoicingCompany", "Northwind" },
                    { "truck", "T-7" }, { "type", "Loaded" }, { "location", "Chicago, IL" },
                    { "locationEnd", "Gary, IN" }, { "startDate", "2026-01-24" }, { "endDate", "2026-01-25" },
                    { "rate", 1500.5 }, { "distance", 31.25 }, { "payUnit", 400 },
                    { "payMethodName", "Per mile" }, { "paycheck", 390 }, { "secondDriver", true } } });
        QCOMPARE(legs.size(), 2);
        movement = legs.last().toMap();
    }

    void driverSettlementsPage()
    {
        DriverSettlementsListModel table;
        QCOMPARE(table.columns()->listActiveColumns(),
            QStringList({ "id", "date", "cutoffDate", "emailSentDate", "total", "type", "companyName" }));
        table.setPath(QStringLiteral("drivers/%1/settlements").arg(driver));
        // The spy is made before the select, so the signal cannot be missed.
        QSignalSpy loaded(&table, &HttpTableModel::rowsLoaded);
        table.select();
        QVERIFY(loaded.wait(10000));
        QCOMPARE(table.rowCount(), 25);
        QCOMPARE(table.rowId(0), owner);
        QCOMPARE(table.rowId(1), settlementIds.last());
        for (int row = 1; row < table.rowCount(); ++row) {
            // Row 1 is the last one added, index 26: even, so both read 0. Index 25 reads 12 and
            // 3. A null is read as 0, and the vendor stored as the text "12" as a number.
            const int index = int(settlementIds.indexOf(table.rowId(row)));
            QVERIFY(index >= 0);
            QCOMPARE(table.vendorId(row), index % 2 ? 12 : 0);
            QCOMPARE(table.invoicingCompanyId(row), index % 2 ? 3 : 0);
        }
        // One before the first row and one past the last of the 25: both read 0 instead of
        // failing, as does a table never loaded.
        for (int row : { -1, 25 }) {
            QCOMPARE(table.vendorId(row), 0);
            QCOMPARE(table.invoicingCompanyId(row), 0);
        }
        DriverSettlementsListModel empty;
        QCOMPARE(empty.invoicingCompanyId(0), 0);
    }

    void movementsOfTheSettlement()
    {
        auto table = movements(settlement, QString(), driver, false, 0);
        QVERIFY(selectAndWait(*table));
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->totalCount(), 2);
        const QUrlQuery sent = lastQuery(settlement);
        // Neither the sort nor the limit of 25 set in movements is among the names.
        QCOMPARE(
            RequestLog::names(sent), QStringList({ "isOwnerSettlement", "payToOwnerValue", "driverId" }));
        QCOMPARE(sent.queryItemValue("isOwnerSettlement"), "false");
        QCOMPARE(sent.queryItemValue("payToOwnerValue"), "0");
        QCOMPARE(sent.queryItemValue("driverId"), driver);

        // The later movement first, its seventeen values in place.
        const QList<QVariant> row = table->rowItems(0);
        QCOMPARE(row.size(), 17);
        // The first eleven values follow these keys by position and are compared as text. The six
        // after them, from the rate on, are checked one by one.
        const QStringList keys { "id", "orderId", "loadNumber", "status", "invoicingCompany", "truck", "type",
            "location", "locationEnd", "startDate", "endDate" };
        for (int position = 0; position < keys.size(); ++position)
            QCOMPARE(row.at(position).toString(), movement.value(keys.at(position)).toString());
        QCOMPARE(row.at(11), QVariant(1500.5));
        QCOMPARE(row.at(12), QVariant(31.25));
        QCOMPARE(row.at(13), QVariant(400.0));
        QCOMPARE(row.at(14).toString(), "Per mile");
        QCOMPARE(row.at(15), QVariant(390.0));
        QCOMPARE(row.at(16), QVariant(true));
        // The order's id, while position 0 of the row holds the movement's id.
        QCOMPARE(table->rowId(0), "42");
        // Keys the service left out read empty, 0 and false.
        const QList<QVariant> sparse = table->rowItems(1);
        QCOMPARE(sparse.at(3).toString(), QString());
        QCOMPARE(sparse.at(11), QVariant(0.0));
        QCOMPARE(sparse.at(16), QVariant(false));
    }

    // The pay value must arrive in plain digits. Six significant digits, for example, would turn
    // 1234567 into 1.23457e+06, and too many would give 0.8 a tail.
    void ownerSettlementListsItsPair_data()
    {
        QTest::addColumn<double>("payValue");
        QTest::addColumn<QString>("sent");
        QTest::newRow("12.5") << 12.5 << "12.5";
        QTest::newRow("1234567") << 1234567.0 << "1234567";
        QTest::newRow("0.8") << 0.8 << "0.8";
        QTest::newRow("0") << 0.0 << "0";
    }

    void ownerSettlementListsItsPair()
    {
        QFETCH(double, payValue);
        // The table is given the owner's id, but asks for the orders of the paired settlement,
        // where both movements are. The driver is empty here, and the query then has no driverId.
        auto table = movements(owner, settlement, QString(), true, payValue);
        QVERIFY(selectAndWait(*table));
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(server().requestCount(QStringLiteral("settlements/%1/orders").arg(owner)), 0);
        const QUrlQuery sent = lastQuery(settlement);
        QCOMPARE(RequestLog::names(sent), QStringList({ "isOwnerSettlement", "payToOwnerValue" }));
        QCOMPARE(sent.queryItemValue("isOwnerSettlement"), "true");
        QTEST(sent.queryItemValue("payToOwnerValue"), "sent");
    }

    // An empty id and "0" both count as no settlement. A driver's table depends on its own id, an
    // owner's on the pair's; the other id is a real one each time, to show that it is not used
    // instead.
    void nothingToListSendsNothing()
    {
        for (const QString &none : { QString(), QStringLiteral("0") }) {
            auto own = movements(none, settlement, driver, false, 0);
            own->select();
            auto paired = movements(settlement, none, driver, true, 0);
            paired->select();
        }
        // Gives a request time to reach the service before the count, which the wildcard takes
        // over all settlements.
        QTest::qWait(50);
        QCOMPARE(server().requestCount("settlements/*/orders"), 0);
    }

    void failureIsReportedAndKeepsTheRows()
    {
        auto table = movements(settlement, QString(), driver, false, 0);
        QVERIFY(selectAndWait(*table));
        // Armed after the first load, so that the rows are there and only the second select fails.
        server().armFault(QStringLiteral("settlements/%1/orders").arg(settlement), 500);
        QSignalSpy failed(table.get(), &TableModel::error);
        // Made after the first load as well, so that load's reset is not counted. No reset may
        // even begin, or the view would lose its rows for a moment.
        QSignalSpy reset(table.get(), &QAbstractItemModel::modelAboutToBeReset);
        table->select();
        QVERIFY(failed.wait(10000));
        QVERIFY(!failed.first().first().toString().isEmpty());
        QCOMPARE(table->rowCount(), 2);
        QVERIFY(reset.isEmpty());
    }
};

// The slots run in the order they are declared, with initTestCase ahead of them.
QTEST_MAIN(TestSettlementTables)
#include "tst_settlementtables.moc"
