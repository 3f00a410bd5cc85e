/*
 * Each test makes a new DispatchEmptyMoveModel for the same order and loaded movement, loads it,
 * and then checks the model, the requests the service logged or the movements it stored. The
 * places, truck, driver group and movement are made once in initTestCase() and shared through
 * their ids, kept as strings. A destination takes two calls, setDestinationId() and then
 * addDestinationInfo(), and idle() waits for the distance that may follow.
 */
#include "OrderLegsFixture.h"
#include "common/SessionTestCase.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/orders/DispatchEmptyMoveModel.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QSignalSpy>
#include <QTest>

using namespace OrderLegsFixture;

// A new empty move after a loaded movement, against the local service: what
// the movement's information fills in, when the distance is asked for, the
// trailer drop rule, and the move the save adds.
class TestDispatchEmptyMoveModel : public SessionTestCase
{
    Q_OBJECT

    QString order, movements, yard, dock, lot, truck, loaded, group;

    // The id "0" loads the context of a new move; which movement it follows comes from the ids set
    // in emptyMove(). Both waits are needed, as the fields are read only once loading has ended.
    static bool load(DispatchEmptyMoveModel &model)
    {
        QSignalSpy loaded(&model, &EditModel::loaded);
        model.load(QStringLiteral("0"));
        return loaded.wait(10000) && QTest::qWaitFor([&] { return !model.loading(); }, 10000);
    }

    // Answers at once when nothing is being calculated, so it belongs after the call that starts
    // the calculation.
    static bool idle(DispatchEmptyMoveModel &model)
    {
        return QTest::qWaitFor([&] { return !model.distanceCalculating(); }, 10000);
    }

    // The test object owns the model, so it lives on until the whole test class is destroyed. The
    // order and movement ids have to be set before load().
    DispatchEmptyMoveModel *emptyMove()
    {
        auto *model = new DispatchEmptyMoveModel(this);
        model->setOrderId(order.toUInt());
        model->setMovementId(loaded.toUInt());
        return model;
    }

    // The value sits in a singleton and outlives the model, which is why dropRule() sets it back
    // to off at its end.
    static void setDropLimitation(bool on)
    {
        ConfigurationManager::getInstance()->setTemporaryValue(
            ConfigurationManager::TrailerDropLimitation, on ? QStringLiteral("1") : QStringLiteral("0"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        yard = create("locations",
            { { "name", "Empty Yard" }, { "latitude", 41.58 }, { "longitude", -87.33 },
                { "dropAndHook", true } });
        dock = create(
            "locations", { { "name", "Empty Dock" }, { "latitude", 41.6528 }, { "longitude", -83.5379 } });
        lot = create(
            "locations", { { "name", "Empty Lot" }, { "latitude", 41.08 }, { "longitude", -81.52 } });
        truck = create("trucks", { { "unitNumber", "EM-7" } });
        group = create("driver-groups", { { "name", "Empty team" } });
        order = storeAsService("orders", { QVariantMap { { "orderNumber", "EM-1" } } }).value(0);
        // The loaded movement runs from the yard to the dock and ends on 3 March at 12:00 UTC. The
        // empty move is therefore expected to start at the dock at that time, with the same truck,
        // trailer and driver group.
        movements = "orders/" + order + "/movements";
        // The load as dispatch booked it: its places and dates are the service's.
        loaded = storeAsService(movements,
            { QVariantMap { { "status", "Loaded" }, { "priority", 1 }, { "truckId", truck.toUInt() },
                { "trailerId", 2 }, { "locationId", yard.toUInt() }, { "locationEndId", dock.toUInt() },
                { "dateTo", "2026-03-03T12:00:00Z" },
                { "driverGroups", QVariantList { QVariantMap { { "id", group.toUInt() } } } } } })
                     .value(0);
        QVERIFY(!loaded.isEmpty());
    }

    void infoFillsTheMove()
    {
        DispatchEmptyMoveModel *model = emptyMove();
        QVERIFY(load(*model));
        QCOMPARE(model->errorText(), QString());
        QCOMPARE(model->truckId(), truck);
        QCOMPARE(model->originId(), dock);
        QCOMPARE(model->trailerId(), QStringLiteral("2"));
        QCOMPARE(model->startDate().toUTC(), QDateTime(QDate(2026, 3, 3), QTime(12, 0), Qt::UTC));
        QCOMPARE(model->trucksModel()->rowCount(), 1);
        QCOMPARE(model->trucksModel()->index(0).data(Qt::UserRole + 1).toString(), QStringLiteral("EM-7"));
        QCOMPARE(model->driverGroupsModel()->checkedValues().value(0).toString(), group);
        QCOMPARE(server().requestCount("maps/distance"), 0); // no destination yet

        // A second load asks for no groups again and lists the truck once.
        QVERIFY(load(*model));
        QCOMPARE(server().requestCount("drivers/groups"), 1);
        QCOMPARE(model->trucksModel()->rowCount(), 1);
    }

    void destinationAndDistance()
    {
        DispatchEmptyMoveModel *model = emptyMove();
        QVERIFY(load(*model));
        // With the dock as both origin and destination the distance is 0 without a request to the
        // service.
        model->setDestinationId(dock); // the origin itself
        model->addDestinationInfo(QStringLiteral("Empty Dock, Toledo"), false);
        QVERIFY(!model->distanceCalculating());
        QCOMPARE(model->distance(), 0.0);
        QCOMPARE(server().requestCount("maps/distance"), 0);
        QCOMPARE(model->destinationFullLocationName(), QStringLiteral("Empty Dock, Toledo"));

        model->setDestinationId(lot);
        model->addDestinationInfo(QStringLiteral("Empty Lot, Akron"), false);
        // Checked before the event loop runs again, so the calculation must have been started by
        // addDestinationInfo() itself.
        QVERIFY(model->distanceCalculating());
        QVERIFY(idle(*model));
        // Dock and lot lie 0.57 degrees of latitude and 2.02 of longitude apart, about 112 miles
        // in a straight line, so any road distance is above 100 in miles and in kilometres.
        QVERIFY(model->distance() > 100);
        QVERIFY(!model->route().polyline.isEmpty());
        QVERIFY(!model->route().milesPerState.isValid()); // an empty move keeps no per-state miles

        // A fault shows its reason; the distance is 0.
        QVERIFY(server().armFault(
            "maps/distance", 500, 1, { { "body", QVariantMap { { "message", "No route" } } } }));
        // Connected before calculateDistance() so that the error cannot be missed.
        QSignalSpy errors(model, &EditModel::error);
        model->calculateDistance();
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("No route"));
        // It was above 100 before the fault: a failed calculation must not leave the old distance
        // standing.
        QCOMPARE(model->distance(), 0.0);
    }

    // The trailer may be dropped when there is no limitation or the place is drop and hook. With
    // limited true and dropAndHook false neither holds, so enabled is false.
    void dropRule_data()
    {
        QTest::addColumn<bool>("limited");
        QTest::addColumn<bool>("dropAndHook");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("not limited") << false << false << true;
        QTest::newRow("limited, drop and hook") << true << true << true;
        QTest::newRow("limited, ordinary place") << true << false << false;
    }

    void dropRule()
    {
        QFETCH(bool, limited);
        QFETCH(bool, dropAndHook);
        setDropLimitation(limited);
        DispatchEmptyMoveModel *model = emptyMove();
        QVERIFY(load(*model));
        model->setDestinationId(lot);
        model->addDestinationInfo(QStringLiteral("Empty Lot"), dropAndHook);
        QTEST(model->dropTrailerEnabled(), "enabled");
        // addDestinationInfo() has started a distance request; it is waited out so that it does
        // not run on into the next test.
        QVERIFY(idle(*model));
        setDropLimitation(false);
    }

    void saveAddsTheEmptyMove()
    {
        DispatchEmptyMoveModel *model = emptyMove();
        QVERIFY(load(*model));
        model->setDestinationId(yard);
        model->addDestinationInfo(QStringLiteral("Empty Yard"), true);
        // The route has to be there before the save, because its fields go into the body only when
        // one was calculated; saveWithoutRouteOrDestination() shows the other case.
        QVERIFY(idle(*model));
        const QDateTime end(QDate(2026, 3, 3), QTime(18, 0), Qt::UTC);
        // Given in local time but the same instant, 18:00 UTC, six hours after the loaded movement
        // ends.
        model->setEndDate(end.toLocalTime());
        model->setDropAndHookTrailer(true);
        QSignalSpy saved(model, &EditModel::saved);
        model->save();
        QVERIFY(saved.wait(10000));
        QVERIFY2(saved.first().at(0).toBool(), qPrintable(model->errorText()));
        const QVariantMap body = lastBody(server(), movements + "/" + loaded + "/add-empty-move");
        QCOMPARE(body.value("locationId").toString(), yard);
        QCOMPARE(body.value("emptyDistance").toDouble(), model->distance());
        QCOMPARE(body.value("dropAndHookTrailer").toBool(), true);
        // Dropping the trailer sends an explicit null. The key is checked on its own because
        // value() of a missing key is null as well.
        QVERIFY(body.contains("newTrailerId"));
        QVERIFY(body.value("newTrailerId").isNull());
        for (const char *key : { "pointDistance", "tollDistance", "tollCost", "polyline", "calculatedBy" })
            QVERIFY2(body.contains(key), key);
        QVERIFY(!body.contains("milesPerState"));
        // What the move takes over from the loaded movement is not sent; the leg read back below
        // starts at the dock all the same.
        for (const char *key : { "truckId", "trailerId", "originId", "startDate" })
            QVERIFY2(!body.contains(key), key);
        QCOMPARE(body.value("driverGroups").toList().value(0).toMap().value("id").toString(), group);

        // The movements now hold the empty leg after the loaded one.
        const QVariantMap empty = read(movements + "/" + QString::number(loaded.toUInt() + 1));
        // The leg was read by the id after the loaded one, for example 8 after 7. This holds only
        // while no other record takes an id from that sequence in between.
        QCOMPARE(empty.value("status").toString(), QStringLiteral("Empty"));
        QCOMPARE(empty.value("locationId").toString(), dock);
        QCOMPARE(empty.value("locationEndId").toString(), yard);
    }

    void saveWithoutRouteOrDestination()
    {
        DispatchEmptyMoveModel *model = emptyMove();
        QVERIFY(load(*model));
        model->setEndDate(QDateTime::currentDateTime());
        QSignalSpy saved(model, &EditModel::saved);
        model->save();
        QVERIFY(saved.wait(10000));
        // saved is emitted for a refusal too, with false as its argument, so waiting for the
        // signal does not prove success.
        QVERIFY(!saved.first().at(0).toBool()); // the service wants a destination
        QVERIFY(!model->errorText().isEmpty());
        const QVariantMap body = lastBody(server(), movements + "/" + loaded + "/add-empty-move");
        // The distance is sent even without a route; the fields that describe the route are left
        // out altogether.
        QVERIFY(body.contains("emptyDistance"));
        for (const char *key : { "pointDistance", "tollDistance", "tollCost", "polyline", "calculatedBy" })
            QVERIFY2(!body.contains(key), key);
    }

    void groupsFailureStillFillsTheMove()
    {
        DispatchEmptyMoveModel *model = emptyMove();
        QVERIFY(server().armFault(
            "drivers/groups", 500, 1, { { "body", QVariantMap { { "message", "Groups down" } } } }));
        QSignalSpy errors(model, &EditModel::error);
        // The failed groups request gives one error but does not hold back loaded, and the truck
        // and origin are filled in as usual.
        QVERIFY(load(*model));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(model->truckId(), truck);
        QCOMPARE(model->originId(), dock);
    }
};

QTEST_MAIN(TestDispatchEmptyMoveModel)
#include "tst_dispatchemptymovemodel.moc"
