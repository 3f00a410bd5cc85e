/*
 * Drives the list model directly, with no server or map, through its three ways of adding a place:
 * a typed address, a record with address parts and coordinates, and a named place with a ready
 * location. A table checks the row count and the change signals apart from each other, since an
 * addition may do one without the other. The remaining tests read rows back through the menu roles
 * and check a coordinate of zero and a removal.
 */
#include "models/maps/MapLocationsListModel.h"

#include <QGeoAddress>
#include <QGeoCoordinate>
#include <QGeoLocation>
#include <QSignalSpy>
#include <QTest>

// The places of the distance calculator: which additions make a row, which
// announce a change, and how the two lines of a row read.
class TestMapLocationsListModel : public QObject
{
    Q_OBJECT

private:
    // A missing row and an empty line both come back as an empty string here, so a check for a
    // missing row has to look at the QVariant itself.
    static QString text(const MapLocationsListModel &model, int row, int role)
    {
        return model.data(model.index(row), role).toString();
    }

    // A row whose value holds no QGeoLocation gives a default one, with an invalid coordinate and
    // an empty address.
    static QGeoLocation location(const MapLocationsListModel &model, int row)
    {
        return model.data(model.index(row), ListMenuItemsModel::ValueRole).value<QGeoLocation>();
    }

private Q_SLOTS:
    // The rows column counts what the list holds after one addition, and announced counts the
    // locationsChanged signals during it. They differ on purpose: an empty typed address gives 0
    // rows but 1 signal, a located place 1 row but 0 signals.
    void additions_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("announced");
        QTest::newRow("typed address") << "address"
                                       << ""
                                       << "1 Main St, Gary, IN" << 1 << 1;
        QTest::newRow("empty typed address") << "address"
                                             << ""
                                             << "" << 0 << 1;
        QTest::newRow("record") << "record"
                                << "Gary Yard"
                                << "1 Main St, Gary, IN 46402, US" << 1 << 1;
        QTest::newRow("record without a full address") << "record"
                                                       << "Gary Yard"
                                                       << "" << 0 << 1;
        // A record without a name is dropped silently, while one that lacks only its full address
        // still announces a change.
        QTest::newRow("record without a name") << "record"
                                               << ""
                                               << "1 Main St" << 0 << 0;
        QTest::newRow("located place") << "place"
                                       << "Yard"
                                       << "1 Main St" << 1 << 0;
        QTest::newRow("located place without an address") << "place"
                                                          << "Yard"
                                                          << "" << 0 << 0;
    }

    // The kind column picks the overload. For a record the street, city and coordinates are fixed,
    // so only the name and the full address decide the outcome.
    void additions()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(int, rows);
        QFETCH(int, announced);
        MapLocationsListModel model;
        // The spy is connected before the addition, because the signal is counted right after the
        // call without waiting for the event loop.
        QSignalSpy changed(&model, &MapLocationsListModel::locationsChanged);
        if (kind == "address")
            model.addAddress(address);
        else if (kind == "record")
            model.addLocation("1 Main St", "Gary", "IN", "46402", "US", 41.6, -87.3, name, address);
        else
            model.addLocation(name, address, QGeoLocation());
        QCOMPARE(model.rowCount(), rows);
        QCOMPARE(changed.size(), announced);
    }

    void rowsReadAsTheyShow()
    {
        MapLocationsListModel model;
        model.addAddress("1 Main St, Gary, IN");
        model.addLocation("Gary Yard", "Gary Yard", QGeoLocation());
        model.addLocation(
            "1 Main St", "Gary", "IN", "46402", "US", 41.6, -87.3, "North Yard", "1 Main St, Gary");
        // A typed address is the main line, with nothing below it.
        QCOMPARE(text(model, 0, ListMenuItemsModel::TextRole), QStringLiteral("1 Main St, Gary, IN"));
        QCOMPARE(text(model, 0, ListMenuItemsModel::ExtraTextRole), QString());
        // A typed address has not been located yet, so its row carries the text in the address and
        // no valid coordinate.
        QVERIFY(!location(model, 0).coordinate().isValid());
        QCOMPARE(location(model, 0).address().text(), QStringLiteral("1 Main St, Gary, IN"));
        // A name equal to its address shows once.
        QCOMPARE(text(model, 1, ListMenuItemsModel::TextRole), QStringLiteral("Gary Yard"));
        QCOMPARE(text(model, 1, ListMenuItemsModel::ExtraTextRole), QString());
        QCOMPARE(text(model, 2, ListMenuItemsModel::TextRole), QStringLiteral("North Yard"));
        QCOMPARE(text(model, 2, ListMenuItemsModel::ExtraTextRole), QStringLiteral("1 Main St, Gary"));
        // The parts of a record travel in the location, while the row shows the full address that
        // was passed: the postal code 46402 is kept though neither line shows it.
        const QGeoLocation record = location(model, 2);
        QCOMPARE(record.address().postalCode(), QStringLiteral("46402"));
        QCOMPARE(record.address().street(), QStringLiteral("1 Main St"));
        QCOMPARE(record.coordinate(), QGeoCoordinate(41.6, -87.3));
        QVERIFY(qIsNaN(record.coordinate().altitude())); // a stop, not a via point
        // Rows 0 to 2 exist, so row 3 is one past the end and must give an invalid QVariant, not
        // an empty string.
        QVERIFY(!model.data(model.index(3), ListMenuItemsModel::TextRole).isValid());
    }

    // Latitude 0 and longitude 0 form a valid coordinate, so zero must not be taken to mean that
    // the position is unknown.
    void zeroCoordinateIsAPlace()
    {
        MapLocationsListModel model;
        model.addLocation("", "", "", "", "", 0, 0, "Null Island", "0, 0");
        QVERIFY(location(model, 0).coordinate().isValid());
    }

    void removalAnnouncesTheChange()
    {
        MapLocationsListModel model;
        for (const char *address : { "A", "B", "C" })
            model.addAddress(address);
        // Created after the three additions, so that only the signal of the removal is counted.
        QSignalSpy changed(&model, &MapLocationsListModel::locationsChanged);
        QVERIFY(model.remove(1));
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(changed.size(), 1);
        // Removing B at row 1 moves C up from row 2, which shows that the right row went and the
        // order held.
        QCOMPARE(text(model, 1, ListMenuItemsModel::TextRole), QStringLiteral("C"));
    }
};

QTEST_MAIN(TestMapLocationsListModel)
#include "tst_maplocationslistmodel.moc"
