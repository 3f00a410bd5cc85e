/*
 * Feeds hand-made values to the load-board models and reads the results back straight after each
 * call, with no waiting, since the signals checked here are emitted inside the calls. The helper
 * stop() builds a stop in the shape the models read; one test hands such maps to the load inside a
 * larger map, others turn them into a JSON array for the stops model. Each test makes its own
 * models, so none depends on another's outcome or order.
 */
#include "models/loadboards/LoadBoardEquipmentTypeListModel.h"
#include "models/loadboards/LoadBoardModel.h"
#include "models/loadboards/LoadBoardsStopsModel.h"

#include <QGeoAddress>
#include <QGeoCoordinate>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

// The pieces of a load-board load that need no service: the boards'
// equipment list, the load as the dialog shows it, and its stops as an
// order's.
class TestLoadBoardRecords : public QObject
{
    Q_OBJECT

    static QVariantMap stop(const QString &type, const QString &name, const QVariantMap &extra = {})
    {
        // Texts derive from the name, so a result tells which stop it came from: stop("Pickup",
        // "A") has the commodity "A goods", the street "1 A St" and the city "A".
        QVariantMap map { { "type", type }, { "scheduledDateFrom", "2026-03-02T14:00:00Z" },
            { "scheduledDateTo", "2026-03-02T18:00:00Z" }, { "commodity", name + " goods" },
            { "location",
                QVariantMap { { "name", name }, { "timeZone", "CT" }, { "lat", 41.85 }, { "lon", -87.64 },
                    { "address",
                        QVariantMap { { "street", "1 " + name + " St" }, { "city", name }, { "state", "IL" },
                            { "zip", "60608" }, { "country", "USA" } } } } } };
        // Extra keys replace top-level ones only. To change something inside the location, a test
        // takes the map out, edits the copy and inserts it again.
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            map.insert(it.key(), it.value());
        return map;
    }

private Q_SLOTS:
    void equipmentList()
    {
        LoadBoardEquipmentTypeListModel list;
        // Row 0 is the blank choice, so the last row is 73.
        QCOMPARE(list.rowCount(), 74);
        const auto at = [&list](int row, int role) { return list.data(list.index(row), role).toString(); };
        QCOMPARE(at(0, SuggestionsListModel::ItemIdRole), QString());
        QCOMPARE(at(0, SuggestionsListModel::TextRole), QString());
        QCOMPARE(at(48, SuggestionsListModel::ItemIdRole), QStringLiteral("SS"));
        QCOMPARE(at(48, SuggestionsListModel::TextRole), QStringLiteral("Tautliner"));
        QCOMPARE(at(73, SuggestionsListModel::ItemIdRole), QStringLiteral("VZ"));
        QCOMPARE(at(73, SuggestionsListModel::TextRole), QStringLiteral("Van HazMat"));
        // Starts at 1 to pass over the blank row; a failure prints the code that has no name.
        for (int row = 1; row < list.rowCount(); ++row)
            QVERIFY2(!at(row, SuggestionsListModel::TextRole).isEmpty(), qPrintable(at(row, SuggestionsListModel::ItemIdRole)));
        QVERIFY(list.contains(QString()));
        // Not offered for choosing, though getTypeName() still knows the code, as the "shared, not
        // offered" row shows.
        QVERIFY(!list.contains(QStringLiteral("DV")));
    }
    void equipmentNames_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("the board's own") << "SS" << "Tautliner";
        QTest::newRow("case counts") << "ss" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("shared") << "CV" << "Conveyor";
        QTest::newRow("shared, not offered") << "DV" << "Dry Van";
        QTest::newRow("unknown") << "QQ" << "";
    }
    void equipmentNames()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QCOMPARE(LoadBoardEquipmentTypeListModel::getTypeName(code), name);
    }

    void parseStatus_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("status");
        QTest::newRow("booked") << "Booked" << int(LoadBoardModel::Booked);
        QTest::newRow("running") << "InProgress" << int(LoadBoardModel::InProgress);
        QTest::newRow("failed") << "Failed" << int(LoadBoardModel::Failed);
        QTest::newRow("cancelled") << "Cancelled" << int(LoadBoardModel::Cancelled);
        // Matching is exact: text that differs only in case falls back to None, as empty text
        // does.
        QTest::newRow("lower case") << "booked" << int(LoadBoardModel::None);
        QTest::newRow("empty") << "" << int(LoadBoardModel::None);
    }
    void parseStatus()
    {
        QFETCH(QString, text);
        QFETCH(int, status);
        QCOMPARE(int(LoadBoardModel::parseStatus(text)), status);
    }

    void anEmptyLoadChangesNothing()
    {
        LoadBoardModel model;
        model.setLoadNumber("LB-1");
        // Created after the first setLoadNumber(), whose change would otherwise be counted.
        QSignalSpy data(&model, &LoadBoardModel::dataChanged);
        QSignalSpy routes(&model, &LoadBoardModel::startRoutesChanging);
        model.fillData({});
        QVERIFY(data.isEmpty() && routes.isEmpty());
        QCOMPARE(model.loadNumber(), QStringLiteral("LB-1"));
        // Writing the same value is no change.
        model.setLoadNumber("LB-1");
        // A new model already has the status None, so this is no change either.
        model.setStatus(LoadBoardModel::None);
        QVERIFY(data.isEmpty());
    }

    void theFirstPickupAndTheLastDeliveryShow()
    {
        LoadBoardModel model;
        QSignalSpy routes(&model, &LoadBoardModel::addRoute);
        QSignalSpy status(&model, &LoadBoardModel::statusChanged);
        // Becomes a stop with an address but no latitude. Its type is neither pickup nor delivery,
        // so standing last must not make it the destination.
        QVariantMap noPin = stop("Stop", "E");
        QVariantMap location = noPin.value("location").toMap();
        location.remove("lat");
        noPin.insert("location", location);
        // The lower-case "pickup" of Z does not count as a pickup, so A is the origin although Z
        // comes first; D is the last "Delivery" even with E after it.
        model.fillData({ { "loadNumber", "LB-9" }, { "rate", 900 }, { "equipmentType", "R" }, { "minTemperature", 34 },
            { "customerId", "0" }, { "customer", QVariantMap { { "companyName", "Freshline" } } },
            { "stops",
                QVariantList { stop("pickup", "Z"), stop("Pickup", "A", { { "weight", 100 } }), stop("Pickup", "B"),
                    stop("Delivery", "C"), stop("Delivery", "D"), noPin } } });
        QCOMPARE(model.originName(), QStringLiteral("A"));
        QCOMPARE(model.originWeight(), 100.0);
        QCOMPARE(model.destinationName(), QStringLiteral("D"));
        QCOMPARE(model.originAddress(), QStringLiteral("1 A St, A, IL 60608, USA"));
        QCOMPARE(model.equipmentType(), QStringLiteral("Reefer"));
        QCOMPARE(model.minTemperature(), QStringLiteral("34"));
        // The id "0" means no customer and reads back as empty, while the name is still taken.
        QCOMPARE(model.customerId(), QString());
        QCOMPARE(model.customerName(), QStringLiteral("Freshline"));
        QCOMPARE(model.status(), LoadBoardModel::None);
        // The load carries no status and the value stays None, yet filling announces it once.
        QCOMPARE(status.size(), 1);
        // 14:00 UTC is 8:00 at a Central stop in March.
        QCOMPARE(model.originFrom().time(), QTime(8, 0));
        QCOMPARE(routes.size(), 1);
        const QVariantList route = routes.first().first().toList();
        // The route takes every stop in the order given, those that are neither origin nor
        // destination included: index 1 is A, index 5 is E.
        QCOMPARE(route.size(), 6);
        QCOMPARE(route.at(1).value<QGeoLocation>().address().city(), QStringLiteral("A"));
        QVERIFY(route.at(1).value<QGeoLocation>().coordinate().isValid());
        // A stop without a pin keeps its place and its address; only the coordinate is invalid.
        QVERIFY(!route.at(5).value<QGeoLocation>().coordinate().isValid());
        QCOMPARE(route.at(5).value<QGeoLocation>().address().city(), QStringLiteral("E"));
    }

    void aLoadWithoutStops()
    {
        LoadBoardModel model;
        QSignalSpy routes(&model, &LoadBoardModel::addRoute);
        model.fillData({ { "loadNumber", "LB-2" }, { "status", 2 } });
        // The route is announced even when empty; first() needs that one emission.
        QCOMPARE(routes.first().first().toList().size(), 0);
        QCOMPARE(model.originAddress(), QString());
        QVERIFY(!model.destinationTo().isValid());
        // Here the status comes as a number, not as the text parseStatus() reads.
        QCOMPARE(model.status(), LoadBoardModel::Booked);
    }

    void stopsBecomeOrderStops()
    {
        LoadBoardsStopsModel stops;
        // One character over the limit: 3001 go in and 3000 are kept.
        const QString longNotes(3001, QLatin1Char('n'));
        stops.fill(QJsonArray::fromVariantList({ stop("Pickup", "A", { { "notes", longNotes } }), stop("Pickup", "B"),
            stop("Delivery", "C"), stop("Delivery", "D") }));
        QCOMPARE(stops.stops().size(), 4);
        QCOMPARE(stops.stops().at(0).type, OrderStopModel::Type::OrderPickup);
        // B came as a pickup and C as a delivery, but between the order's two ends both become
        // plain stops.
        QCOMPARE(stops.stops().at(1).type, OrderStopModel::Type::Stop);
        QCOMPARE(stops.stops().at(2).type, OrderStopModel::Type::Stop);
        QCOMPARE(stops.stops().at(3).type, OrderStopModel::Type::OrderDelivery);
        QCOMPARE(stops.stops().at(0).notes.size(), 3000);
        QCOMPARE(stops.getTypeName(0), QStringLiteral("Shipper"));
        QCOMPARE(stops.getTypeName(3), QStringLiteral("Consignee"));
        QCOMPARE(stops.getTypeName(1), QStringLiteral("Stop"));
        // A row past the end gives empty text.
        QCOMPARE(stops.getTypeName(9), QString());
        QCOMPARE(stops.commodity(), QStringLiteral("A goods"));
        // Three cases: B gets a real id, "0" leaves C without one, and row 7 does not exist among
        // four stops and must change nothing.
        stops.setLocationId(1, DB::ForeignKey(QStringLiteral("123")));
        stops.setLocationId(2, DB::ForeignKey(QStringLiteral("0")));
        stops.setLocationId(7, DB::ForeignKey(QStringLiteral("5")));
        // The second pass shows that building the list leaves the model unchanged.
        for (int pass = 0; pass < 2; ++pass) {
            const QVariantList list = stops.toVariantList();
            // Priorities count from 1, so the four stops run from 1 to 4.
            QCOMPARE(list.first().toMap().value("priority").toUInt(), 1u);
            QCOMPARE(list.first().toMap().value("type").toString(), QStringLiteral("OrderPickup"));
            QCOMPARE(list.at(1).toMap().value("type").toString(), QStringLiteral("Stop"));
            QCOMPARE(list.first().toMap().value("status").toString(), QStringLiteral("InProgress"));
            QCOMPARE(list.last().toMap().value("priority").toUInt(), 4u);
            QCOMPARE(list.at(1).toMap().value("locationId").toUInt(), 123u);
            // A stop with a location id sends the id in place of the location; C, whose id is "0",
            // sends its location in full.
            QVERIFY(!list.at(1).toMap().contains("location"));
            QCOMPARE(list.at(2).toMap().value("location").toMap().value("address").toString(), QStringLiteral("1 C St"));
            QCOMPARE(list.at(2).toMap().value("location").toMap().value("latitude").toString(), QStringLiteral("41.85"));
        }
        // Filling replaces the earlier stops, so an empty array clears the list and the commodity
        // with it.
        stops.fill({});
        QVERIFY(stops.toVariantList().isEmpty());
        QCOMPARE(stops.commodity(), QString());
    }

    void onlyNumericPinsAreLookedUp()
    {
        LoadBoardsStopsModel stops;
        // A ends up with a latitude that is no number and an empty street, while B keeps both its
        // pin and its street; neither may lead to a lookup.
        QVariantMap notANumber = stop("Pickup", "A");
        QVariantMap location = notANumber.value("location").toMap();
        location.insert("lat", "n/a");
        QVariantMap address = location.value("address").toMap();
        address.insert("street", "");
        location.insert("address", address);
        notANumber.insert("location", location);
        stops.fill(QJsonArray::fromVariantList({ notANumber, stop("Delivery", "B") }));
        // Has to exist before the call, because the signal is emitted during it.
        QSignalSpy finished(&stops, &LoadBoardsStopsModel::validationFinished);
        stops.validateAddressFields();
        // Nothing to ask: done before the call returns.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(stops.pendingCount(), 0);
    }
};

QTEST_MAIN(TestLoadBoardRecords)
#include "tst_loadboardrecords.moc"
