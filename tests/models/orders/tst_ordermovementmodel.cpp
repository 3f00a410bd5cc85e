/*
 * Drives OrderMovementModel through load, origin change and save against a local service, and
 * compares the model's state with the requests the service logged. The set-up stores three places,
 * two driver groups and one order with three legs, and the cases pick a leg by its index in that
 * list. A case usually creates a model bound to the order, loads a leg, then changes the origin or
 * saves and waits for the matching signal. Faults and delays are armed on the service just before
 * the request they should hit. The exact request counts need a log that starts empty in each case.
 */
#include "OrderLegsFixture.h"
#include "common/SessionTestCase.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/orders/OrderMovementModel.h"
#include "tools/http/HttpManager.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace OrderLegsFixture;

// One movement of an order against the local service: what a load reads,
// the distance asked for a new origin, and the save body.
class TestOrderMovementModel : public SessionTestCase
{
    Q_OBJECT

    QString order, movements, yard, dock, lot;
    // Ids in the order the legs were stored, so an index here matches the leg's position in the
    // set-up: 0 runs lot to yard, 1 yard to dock, 2 dock to lot.
    QStringList legs; // empty first leg, loaded and settled, last loaded
    QString groupA, groupB;

    // The wait begins after load() has returned, so the loaded signal has to arrive through the
    // event loop. It is followed by a second wait because a model may still be loading when loaded
    // is emitted. A false result means one of the two waits ran out.
    static bool load(OrderMovementModel &model, const QString &id)
    {
        QSignalSpy loaded(&model, &EditModel::loaded);
        model.load(id);
        return loaded.wait(10000) && QTest::qWaitFor([&] { return !model.loading(); }, 10000);
    }

    // Returns at once when no distance is being calculated, so it proves something only after an
    // origin change that started a request.
    static bool idle(OrderMovementModel &model)
    {
        return QTest::qWaitFor([&] { return !model.distanceCalculating(); }, 10000);
    }

    // The model is a child of the test object and lives until that is destroyed, so a case need
    // not delete it. The order id is set before any load, since movements are stored under their
    // order.
    OrderMovementModel *movement()
    {
        auto *model = new OrderMovementModel(this);
        model->setOrderId(order);
        return model;
    }

    QString place(const char *name, double lat, double lon)
    {
        return create("locations", { { "name", name }, { "latitude", lat }, { "longitude", lon } });
    }

private Q_SLOTS:
    void initTestCase()
    {
        // This slot hides the one of the base class, so the base has to be called by hand, before
        // the first record is created through its session.
        SessionTestCase::initTestCase();
        yard = place("Move Yard", 41.58, -87.33);
        dock = place("Move Dock", 41.6528, -83.5379);
        lot = place("Move Lot", 41.08, -81.52);
        groupA = create("driver-groups", { { "name", "Reefer team" } });
        groupB = create("driver-groups", { { "name", "Flatbed team" } });
        order = storeAsService("orders", { QVariantMap { { "orderNumber", "MV-1" } } }).value(0);
        movements = "orders/" + order + "/movements";
        // What generated settlements cover is the service's own: the legs
        // are stored as its bookings store them.
        const QVariantList stored = server().addRecords(tenant(), movements,
            QVariantList {
                QVariantMap { { "status", "Empty" }, { "priority", 1 }, { "locationId", lot.toUInt() },
                    { "locationEndId", yard.toUInt() }, { "distance", 10.5 } },
                QVariantMap { { "status", "Loaded" }, { "priority", 2 }, { "locationId", yard.toUInt() },
                    { "locationEndId", dock.toUInt() }, { "driverId", 1 }, { "driverSettlementId", 5 },
                    { "settlementDriverSkipped", "Paid" }, { "coDriverSettlementId", 6 },
                    { "settlementCoDriverSkipped", "NoSkip" }, { "payUnit", 400 },
                    { "driverGroups", QVariantList { QVariantMap { { "id", groupB.toUInt() } } } } },
                QVariantMap { { "status", "Loaded" }, { "priority", 3 }, { "locationId", dock.toUInt() },
                    { "locationEndId", lot.toUInt() }, { "carrierId", 3 }, { "carrierSettlementId", 8 },
                    { "settlementCarrierSkipped", "Paid" }, { "generalOrderId", 12 }, { "trailerId", 2 } } });
        // The ids come from the service's reply, and the size check stops the run early if a leg
        // was not stored, before a case indexes past the end.
        for (const QVariant &leg : stored)
            legs.append(leg.toMap().value("id").toString());
        QCOMPARE(legs.size(), 3);
    }

    void settlementMarks_data()
    {
        QTest::addColumn<int>("settlement");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<bool>("generated");
        // NoSkip is the one mark here that means not generated. An empty or unknown mark counts as
        // generated as long as there is a settlement id, and id 0 means no settlement whatever the
        // mark says.
        QTest::newRow("not skipped") << 5 << "NoSkip" << false;
        QTest::newRow("paid") << 5 << "Paid" << true;
        QTest::newRow("hidden") << 5 << "Hidden" << true;
        QTest::newRow("no mark") << 5 << "" << true;
        QTest::newRow("unknown mark") << 5 << "Later" << true;
        QTest::newRow("no settlement") << 0 << "Paid" << false;
    }

    void settlementMarks()
    {
        QFETCH(int, settlement);
        QFETCH(QString, mark);
        QTEST(OrderMovementModel::settlementGenerated(settlement, mark), "generated");
    }

    void loadRules_data()
    {
        QTest::addColumn<int>("leg");
        QTest::addColumn<bool>("editOrigin");
        QTest::addColumn<bool>("changeDrivers");
        QTest::addColumn<bool>("changeTrailer");
        QTest::addColumn<QList<bool>>("settled"); // driver, co-driver, carrier
        QTest::addColumn<bool>("carrier");
        QTest::addColumn<bool>("ltl");
        QTest::addColumn<QStringList>("checkedGroups");
        // The origin can be edited on the first leg alone. The later legs start where the one
        // before them ends.
        QTest::newRow("first empty leg") << 0 << true << false << false << QList<bool> { false, false, false }
                                         << false << false << QStringList {};
        // Settlement 5 is marked Paid, so the driver counts as settled. Settlement 6 is marked
        // NoSkip, so the co-driver does not, which gives true, false, false.
        QTest::newRow("loaded, settled") << 1 << false << false << false << QList<bool> { true, false, false }
                                         << false << false << QStringList { "Flatbed team" };
        QTest::newRow("last loaded by carrier")
            << 2 << false << true << true << QList<bool> { false, false, true } << true << true
            << QStringList {};
    }

    void loadRules()
    {
        QFETCH(int, leg);
        OrderMovementModel *model = movement();
        QVERIFY(load(*model, legs[leg]));
        QCOMPARE(model->errorText(), QString());
        QTEST(model->editOriginEnabled(), "editOrigin");
        QTEST(model->changeDrivers(), "changeDrivers");
        QTEST(model->changeTrailer(), "changeTrailer");
        QFETCH(QList<bool>, settled);
        QCOMPARE(model->driverSettlementGenerated(), settled[0]);
        QCOMPARE(model->coDriverSettlementGenerated(), settled[1]);
        QCOMPARE(model->carrierSettlementGenerated(), settled[2]);
        QTEST(model->carrierConnected(), "carrier");
        QTEST(model->isLtlOrder(), "ltl");
        // The origin the leg was loaded with is kept beside the current one, and the two are equal
        // until the origin is changed.
        QCOMPARE(model->initOriginId(), model->originId());
        QStringList checked;
        // The first part of a checked item is its text, so the group stored by id on leg 1 is
        // expected back under its name.
        for (const auto &item : model->driverGroupsModel()->checkedItems())
            checked.append(item.first);
        QTEST(checked, "checkedGroups");
    }

    void groupsOncePerModel()
    {
        OrderMovementModel *model = movement();
        QVERIFY(load(*model, legs[0]));
        // Loading a second leg into the same model reuses the groups it already has, so the
        // service sees a single request for them.
        QVERIFY(load(*model, legs[1]));
        QCOMPARE(server().requestCount("drivers/groups"), 1);
        QVERIFY(model->driverGroupsModel()->rowCount() >= 2);

        // A failed groups load is shown and asked again by the next load.
        OrderMovementModel *other = movement();
        // The fault is armed for one request, so the first load of this model meets it and the
        // next one gets a normal answer.
        QVERIFY(server().armFault(
            "drivers/groups", 500, 1, { { "body", QVariantMap { { "message", "Groups down" } } } }));
        QSignalSpy errors(other, &EditModel::error);
        QVERIFY(load(*other, legs[0]));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("Groups down"));
        QCOMPARE(other->originId(), lot); // the movement still loaded
        QVERIFY(load(*other, legs[0]));
        // One request from the first model, one that failed and one that was repeated make three.
        QCOMPARE(server().requestCount("drivers/groups"), 3);
    }

    void latestOriginWins()
    {
        OrderMovementModel *model = movement();
        QVERIFY(load(*model, legs[0]));
        QCOMPARE(model->destinationId(), yard);
        // Holding back the first answer by 400 ms makes the second request overtake it, so the
        // answers arrive in the opposite order to the questions.
        QVERIFY(server().armDelay("maps/distance", 400, 1));
        model->setOriginId(dock); // answered late
        QVERIFY(model->distanceCalculating());
        model->setOriginId(lot);
        QVERIFY(idle(*model));
        const double applied = model->distance();
        // The first origin's late answer changes nothing when it comes.
        QVERIFY(QTest::qWaitFor([&] { return server().requestCount("maps/distance") == 2; }, 10000));
        // The spy is created after the late request has been logged, and a further 300 ms without
        // a signal shows that its answer was dropped and not applied.
        QSignalSpy changed(model, &OrderMovementModel::distanceChanged);
        QVERIFY(!changed.wait(300));
        QCOMPARE(model->distance(), applied);
        QStringList asked; // the delayed request is logged when it ends
        for (const QVariant &entry : server().requestLog("maps/distance"))
            asked.append(entry.toMap().value("body").toMap().value("ids").toStringList().join("-"));
        // The delayed request may be logged after the later one, so both lists are sorted and the
        // comparison does not depend on arrival order.
        asked.sort();
        QStringList sent { dock + "-" + yard, lot + "-" + yard };
        sent.sort();
        QCOMPARE(asked, sent);
        // Lot to yard is about 345 road miles, dock to yard about 230.
        QVERIFY2(model->distance() > 300, qPrintable(QString::number(model->distance())));
        QVERIFY(!model->distanceCalculating());

        // The destination itself, or no origin: nothing asked, distance 0.
        model->setOriginId(yard);
        // The flag is checked right after the setter without waiting, since this result is worked
        // out locally. The request count stays at 2 after both calls.
        QVERIFY(!model->distanceCalculating());
        QCOMPARE(model->distance(), 0.0);
        model->setOriginId(QString());
        QCOMPARE(server().requestCount("maps/distance"), 2);
    }

    void distanceFaultIsShown()
    {
        OrderMovementModel *model = movement();
        QVERIFY(load(*model, legs[0]));
        QVERIFY(server().armFault(
            "maps/distance", 500, 1, { { "body", QVariantMap { { "message", "No route" } } } }));
        QSignalSpy errors(model, &EditModel::error);
        model->setOriginId(dock);
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("No route"));
        // The leg was loaded with a distance of 10.5. After the failed request the distance is 0
        // and the route is empty, so the old figure is not shown for the new origin.
        QCOMPARE(model->distance(), 0.0);
        QVERIFY(!model->distanceCalculating());
        QVERIFY(model->route().polyline.isEmpty());
    }

    void saveBodiesAndTheEvent()
    {
        OrderMovementModel *model = movement();
        QVERIFY(load(*model, legs[0]));
        QSignalSpy events(HttpManager::instance(), &HttpManager::newEvent);
        QSignalSpy saved(model, &EditModel::saved);
        model->save();
        QVERIFY(saved.wait(10000));
        QVERIFY(saved.first().at(0).toBool());
        QVariantMap body = lastBody(server(), movements + "/" + legs[0]);
        // The origin was not touched, so there is no fresh route, and the save must leave out the
        // route keys and not send them empty.
        for (const char *key :
            { "milesPerState", "pointDistance", "tollDistance", "tollCost", "polyline", "calculatedBy" })
            QVERIFY2(!body.contains(key), key);
        QCOMPARE(body.value("distance").toDouble(), 10.5); // an administrator edits distances
        QCOMPARE(body.value("locationId").toString(), lot);
        QVERIFY(body.value("driverGroups").toList().isEmpty());
        // Other events may arrive as well, so the whole spy is searched for one with code 1150
        // that names this order. It may come after the saved signal, hence the retry.
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(events.begin(), events.end(),
                                     [&](const QList<QVariant> &e) {
                                         return e.at(0).toInt() == 1150
                                             && e.at(1).toMap().value("orderId").toString() == order;
                                     }),
            10000);

        // A new origin sends its route.
        model->setOriginId(dock);
        QVERIFY(idle(*model));
        // Clearing the spy makes first() refer to the second save. Otherwise it would still return
        // the result of the first.
        saved.clear();
        model->save();
        QVERIFY(saved.wait(10000));
        body = lastBody(server(), movements + "/" + legs[0]);
        for (const char *key :
            { "milesPerState", "pointDistance", "tollDistance", "tollCost", "polyline", "calculatedBy" })
            QVERIFY2(body.contains(key), key);
        QCOMPARE(body.value("distance").toDouble(), model->distance());
        QCOMPARE(read(movements + "/" + legs[0]).value("polyline").toString(), model->route().polyline);

        // A movement is never created here.
        OrderMovementModel *fresh = movement();
        QVERIFY(load(*fresh, QString()));
        QSignalSpy freshSaved(fresh, &EditModel::saved);
        fresh->save();
        // The refusal is emitted from within save() itself, so it is counted without a wait, and
        // the model is not left in its saving state.
        QCOMPARE(freshSaved.count(), 1);
        QVERIFY(!freshSaved.first().at(0).toBool());
        QVERIFY(!fresh->saving());
    }

    void settledDriverStays()
    {
        OrderMovementModel *model = movement();
        QVERIFY(load(*model, legs[1]));
        // Settlement 5 covers driver 1 on this leg. The model still sends the change to driver 2,
        // and the refusal comes back as saved(false) with the service's text in errorText().
        model->setDriverId(QStringLiteral("2"));
        QSignalSpy saved(model, &EditModel::saved);
        model->save();
        QVERIFY(saved.wait(10000));
        QVERIFY(!saved.first().at(0).toBool());
        // The refusal names the settlement that holds the leg.
        QVERIFY2(model->errorText().startsWith("Settlement ") && model->errorText().contains(" holds this "),
            qPrintable(model->errorText()));
    }

    void distanceOnlyWithItsRight()
    {
        QVERIFY2(session->signIn(DemoAccounts::coordinator), qPrintable(session->error()));
        OrderMovementModel *model = movement();
        QVERIFY(load(*model, legs[0]));
        QSignalSpy saved(model, &EditModel::saved);
        model->save();
        QVERIFY(saved.wait(10000));
        QVERIFY2(saved.first().at(0).toBool(), qPrintable(model->errorText()));
        // The same save as an administrator sends 10.5. Without the right the key is left out and
        // the rest of the movement is still saved.
        QVERIFY(!lastBody(server(), movements + "/" + legs[0]).contains("distance"));
    }
};

// QTEST_MAIN supplies main() and the application object. The .moc include below it is needed
// because the Q_OBJECT class lives in a .cpp file.
QTEST_MAIN(TestOrderMovementModel)
#include "tst_ordermovementmodel.moc"
