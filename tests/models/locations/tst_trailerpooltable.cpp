/*
 * Stores two yards, a truck, a driver, three trailers and four drops in the local service once,
 * then lets each test read them through a table of its own. The ids kept as members are the link:
 * initTestCase() fills them, and the tests ask for the yard and check the row ids with them.
 * Loading is asynchronous, so a test that expects rows or an error sets the location id first,
 * starts the select and waits before it reads anything.
 */
#include "common/SessionTestCase.h"
#include "models/locations/TrailerPoolTableModel.h"
#include "models/tables/ColumnsModel.h"

#include <QSignalSpy>
#include <QTest>

// A location's trailer pool against the local service: the trailers last
// dropped there, and the records behind each row whichever columns the user
// shows.
class TestTrailerPoolTable : public SessionTestCase
{
    Q_OBJECT

    qint64 location = 0;
    qint64 truck = 0;
    qint64 driver = 0;
    QList<qint64> trailers;

    // Returns the id the service gave the record, or 0 when nothing was stored. initTestCase()
    // relies on that 0 to stop before a drop refers to a missing record.
    qint64 add(const QString &path, const QVariantMap &record)
    {
        const QVariantList stored = server().addRecords(session->tenant(), path, record);
        return stored.isEmpty() ? 0 : stored.first().toMap().value("id").toLongLong();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // This slot hides the base class's slot of the same name, so the base set-up has to be
        // called by hand, and before add(), which uses the server and the session's tenant.
        SessionTestCase::initTestCase();
        location = add("locations", { { "name", "Pool Yard" }, { "city", "Joliet" }, { "state", "IL" } });
        const qint64 elsewhere = add("locations", { { "name", "Other Yard" } });
        truck = add("trucks", { { "unitNumber", "P-1" } });
        driver = add("drivers", { { "firstName", "Pat" }, { "lastName", "Pool" } });
        // The order matters: the drops and the tests use trailers[0] to trailers[2] as PT-1 to
        // PT-3.
        for (const char *unit : { "PT-1", "PT-2", "PT-3" })
            trailers << add("trailers", { { "unitNumber", unit }, { "type", "R" } });
        QVERIFY(location && elsewhere && truck && driver && !trailers.contains(0));
        QVariantList drops;
        // PT-1 brought by the truck and its driver during order 77; PT-2 left
        // with no truck, driver or order; PT-3 taken on to the other yard.
        drops << QVariantMap { { "trailerId", trailers[0] }, { "locationId", location }, { "truckId", truck },
            { "driverId", driver }, { "orderId", 77 }, { "dropDate", "2026-03-10T08:00:00Z" },
            { "dropUser", "Grace Kim" }, { "coordinator", "Owen Brooks" } }
              << QVariantMap { { "trailerId", trailers[1] }, { "locationId", location },
                     { "dropDate", "2026-03-01T08:00:00Z" } }
              << QVariantMap { { "trailerId", trailers[2] }, { "locationId", location },
                     { "dropDate", "2026-03-02T08:00:00Z" } }
              << QVariantMap { { "trailerId", trailers[2] }, { "locationId", elsewhere },
                     { "dropDate", "2026-03-05T08:00:00Z" } };
        QCOMPARE(server().addRecords(session->tenant(), "trailer-drops", drops).size(), 4);
    }

    void columnsAndRows()
    {
        TrailerPoolTableModel table;
        QCOMPARE(table.tableName(), QStringLiteral("location_trailer_pool"));
        QCOMPARE(table.limitCount(), 25);
        QCOMPARE(table.columns()->rowCount(), 9);
        QCOMPARE(table.columnCount(), 9);
        table.setLocationId(location);
        QVERIFY(selectAndWait(table));
        // Three trailers were dropped here, but the latest drop of PT-3 (5 March) is at the other
        // yard, so two rows remain.
        QCOMPARE(table.rowCount(), 2);
        QCOMPARE(table.totalCount(), 2);
        // Newest drop first.
        QCOMPARE(table.rowItems(0).mid(0, 9),
            QVariantList({ "PT-1", "P-1", table.rowItems(0).at(2), table.rowItems(0).at(3), "Pat Pool",
                "Owen Brooks", "Grace Kim", 77, "R" }));
        // Dates come in the company's time zone.
        QVERIFY(table.rowItems(0).at(2).toString().startsWith(QStringLiteral("2026-03-10")));
        // Items 2 and 3 were compared with themselves above, so each gets a check of its own: the
        // date by its day, this one by being positive. 08:00 UTC is still 10 March in a zone eight
        // hours behind, so the day holds there too.
        QVERIFY(table.rowItems(0).at(3).toInt() > 0);
        QCOMPARE(table.rowItems(1).at(0).toString(), QStringLiteral("PT-2"));
    }

    // The ids must not depend on where a column stands: once the order is moved to the front, the
    // first shown column is no longer the trailer.
    void idsWhateverTheUserShows()
    {
        TrailerPoolTableModel table;
        ColumnsModel *columns = table.columns();
        // "Truck" and "Driver" are required columns: the user hides every
        // other column but the trailer and the order, moves the order first
        // and the truck last.
        for (int column : { 2, 3, 5, 6, 8 })
            QVERIFY(columns->setData(columns->index(column), true, ColumnsModel::HiddenRole));
        QVERIFY(!columns->setData(columns->index(1), true, ColumnsModel::HiddenRole));
        columns->move(7, 0, 1);
        // Positions count hidden columns and follow the previous move: with the order now in
        // front, the truck has gone from 1 to 2, and 8 is the last of nine places.
        columns->move(2, 8, 1);
        table.setLocationId(location);
        QVERIFY(selectAndWait(table));
        QCOMPARE(table.columnCount(), 4);
        QCOMPARE(columns->listActiveColumnsInVisualOrder(),
            QStringList({ "Order", "Trailer", "Driver", "Truck" }));
        QCOMPARE(table.trailerId(0), int(trailers[0]));
        QCOMPARE(table.truckId(0), int(truck));
        QCOMPARE(table.driverId(0), int(driver));
        QCOMPARE(table.orderId(0), 77);
        // A row without truck, driver or order, and rows out of range.
        QCOMPARE(table.trailerId(1), int(trailers[1]));
        // An id of 0 means both "none" and "no such row", so a caller cannot tell the two apart by
        // the id alone.
        for (int row : { -1, 1, 2 }) {
            QCOMPARE(table.truckId(row), 0);
            QCOMPARE(table.driverId(row), 0);
            QCOMPARE(table.orderId(row), 0);
        }
        QCOMPARE(table.trailerId(-1), 0);
        QCOMPARE(table.trailerId(2), 0);
    }

    void noLocationSendsNothing()
    {
        TrailerPoolTableModel table;
        QSignalSpy reset(&table, &QAbstractItemModel::modelAboutToBeReset);
        table.select();
        // A request that is not sent gives no signal to wait for, so the event loop gets 50 ms in
        // which one could go out.
        QTest::qWait(50);
        QCOMPARE(server().requestCount("locations/*/trailer-pool"), 0);
        QVERIFY(reset.isEmpty());
    }

    void failuresAreReportedAndKeepTheRows()
    {
        TrailerPoolTableModel table;
        table.setLocationId(location);
        QVERIFY(selectAndWait(table));
        // The fault is armed only after a first load has succeeded, as otherwise there would be no
        // rows to keep. The reload must then report a text and leave both rows in place.
        server().armFault(QStringLiteral("locations/%1/trailer-pool").arg(location), 500);
        QSignalSpy failed(&table, &TableModel::error);
        table.select();
        QVERIFY(failed.wait(10000));
        QVERIFY(!failed.first().first().toString().isEmpty());
        QCOMPARE(table.rowCount(), 2);

        // A second table asks for a location that was not stored here, under a path other than the
        // one with the armed fault, so it has to fail without that help and stay empty.
        TrailerPoolTableModel unknown;
        unknown.setLocationId(99999999);
        QSignalSpy missing(&unknown, &TableModel::error);
        unknown.select();
        QVERIFY(missing.wait(10000));
        QCOMPARE(unknown.rowCount(), 0);
    }
};

QTEST_MAIN(TestTrailerPoolTable)
#include "tst_trailerpooltable.moc"
