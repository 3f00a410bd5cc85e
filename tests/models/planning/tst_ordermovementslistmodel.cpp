/*
 * Seeds one order with two stops and three movements, then drives a fresh list model per test
 * through loading, replaced loads and edits. The order and movement ids are stored once in the
 * setup and shared by the tests, which pick movements by index and so lean on their seeded
 * distances and tolls. A load sends requests and answers later, so a test sets the order id,
 * attaches its signal spies, calls load() and waits for loaded before it reads rows or totals.
 * Signal counts matter as much as values here, because they show when the model resets and when it
 * reports changed totals.
 */
#include "application/Application.h"
#include "common/SessionTestCase.h"
#include "models/orders/OrderLegsFixture.h"
#include "models/planning/MovementLocationsListModel.h"
#include "models/planning/MovementWaypointsListModel.h"
#include "models/planning/OrderMovementsListModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace OrderLegsFixture;

// The movements of an order on its route map against the local service:
// when the list is loaded, what a movement that cannot be read does, the
// fuel economy over trucks and carriers, and the totals.
class TestOrderMovementsListModel : public SessionTestCase
{
    Q_OBJECT

    QString order;
    // Kept in stored order, since the tests index into it: [0] is 100 long with toll 4, [1] is 200
    // long with toll 6, [2] is 50 long without a toll.
    QStringList movements; // truck at 6 mpg, truck at 7 mpg, a carrier

    // The stored ids are text while load() takes numbers; text that is no number would become 0.
    static QList<uint> ids(const QStringList &list)
    {
        QList<uint> result;
        for (const QString &id : list)
            result.append(id.toUInt());
        return result;
    }

    // Counts the resets the list begins and ends, to show they pair up.
    struct Resets
    {
        // The spies count from construction on, so a Resets has to exist before the load() it is
        // to observe.
        explicit Resets(QAbstractItemModel *model)
            : begun(model, &QAbstractItemModel::modelAboutToBeReset)
            , ended(model, &QAbstractItemModel::modelReset)
        { }
        QSignalSpy begun, ended;
    };

private Q_SLOTS:
    void initTestCase()
    {
        // This slot takes the place of the base class's slot of the same name, so the base setup
        // runs through this call and has to come before the seeding.
        SessionTestCase::initTestCase();
        Application::registerQmlTypes();
        const QStringList places = seed("locations",
            { QVariantMap { { "name", "Gary Yard" }, { "latitude", 41.58 }, { "longitude", -87.33 } },
                QVariantMap {
                    { "name", "Toledo Dock" }, { "latitude", 41.6528 }, { "longitude", -83.5379 } } });
        const QStringList trucks = seed("trucks",
            { QVariantMap { { "unitNumber", "MPG-6" }, { "mpG", 6 } },
                QVariantMap { { "unitNumber", "MPG-7" }, { "mpG", 7 } } });
        const QStringList carriers = seed("carriers", { QVariantMap { { "name", "Road Partners" } } });
        QCOMPARE(trucks.size(), 2);
        QCOMPARE(carriers.size(), 1);
        // value(0) gives an empty string instead of asserting when nothing was stored.
        order = storeAsService("orders", { QVariantMap { { "orderNumber", "OM-1" } } }).value(0);
        seed("orders/" + order + "/stops",
            { QVariantMap { { "priority", 1 }, { "locationId", places[0].toUInt() } },
                QVariantMap { { "priority", 2 }, { "locationId", places[1].toUInt() } } });
        // The legs as dispatch books them, their tolls as the map counted them.
        movements = storeAsService("orders/" + order + "/movements",
            { QVariantMap { { "truckId", trucks[0].toUInt() }, { "distance", 100.0 }, { "tollCost", 4.0 } },
                QVariantMap { { "truckId", trucks[1].toUInt() }, { "distance", 200.0 }, { "tollCost", 6.0 } },
                QVariantMap { { "carrierId", carriers[0].toUInt() }, { "distance", 50.0 } } });
        // The tests index up to movements[2] unchecked, so a short list has to stop the run here.
        QCOMPARE(movements.size(), 3);
    }

    // With nothing to request, the reset begins and ends inside load() itself, hence no wait
    // before the checks. Neither loaded nor the totals signal is sent, and with no truck among the
    // rows the list counts as carrier mode.
    void emptyList()
    {
        OrderMovementsListModel model;
        Resets resets(&model);
        QSignalSpy loaded(&model, &OrderMovementsListModel::loaded);
        // dataChanged is overloaded: the empty qOverload picks the model's own signal without
        // arguments, not the one with indexes and roles inherited from QAbstractItemModel.
        QSignalSpy changed(&model, qOverload<>(&OrderMovementsListModel::dataChanged));
        model.load({}, false);
        QCOMPARE(resets.begun.size(), 1);
        QCOMPARE(resets.ended.size(), 1);
        QCOMPARE(loaded.size(), 0);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(model.totalDistance(), 0.0);
        QCOMPARE(model.averageMpG(), 0.0);
        QVERIFY(model.carrierMode());
        QVERIFY(!model.saveEnabled());
    }

    void loadedAfterTheLastReport()
    {
        OrderMovementsListModel model;
        model.setOrderId(order.toUInt());
        Resets resets(&model);
        QSignalSpy loaded(&model, &OrderMovementsListModel::loaded);
        QList<double> totalsAtLoaded;
        // The distances are copied while loaded is being sent. Reading them after the wait would
        // not show whether the rows were already filled at the moment of the signal.
        connect(&model, &OrderMovementsListModel::loaded, this, [&] {
            for (int row = 0; row < model.rowCount(); ++row)
                totalsAtLoaded.append(
                    model.data(model.index(row), OrderMovementsListModel::DistanceRole).toDouble());
        });
        model.load(ids(movements), false);
        QVERIFY(loaded.wait(10000));
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(resets.ended.size(), 1);
        QCOMPARE(totalsAtLoaded, (QList<double> { 100, 200, 50 }));
        QCOMPARE(model.totalDistance(), 350.0);
        QCOMPARE(model.totalTollCost(), 10.0);
        // The plain mean of the two trucks, (6 + 7) / 2 = 6.5. It is not weighted by distance, and
        // the carrier's movement is left out rather than counted as zero.
        QCOMPARE(model.averageMpG(), 6.5);
        QVERIFY(!model.carrierMode());
        QVERIFY(model.saveEnabled());
        auto *stops = model.data(model.index(0), OrderMovementsListModel::WaypointsModelRole)
                          .value<MovementWaypointsListModel *>();
        QVERIFY(stops);
        QCOMPARE(stops->rowCount(), 2);
        QCOMPARE(model.data(model.index(1), OrderMovementsListModel::MpGRole).toDouble(), 7.0);
        // Compares pointers: the waypoints model has to sit on the very locations model the row
        // hands out, not on a second one with equal contents.
        QCOMPARE(model.data(model.index(0), OrderMovementsListModel::LocationsModelRole)
                     .value<MovementLocationsListModel *>(),
            stops->sourceModel());
        QCOMPARE(model.roleNames().value(OrderMovementsListModel::MpGRole), QByteArray("mpg"));
    }

    void onlyCarriers()
    {
        OrderMovementsListModel model;
        model.setOrderId(order.toUInt());
        QSignalSpy loaded(&model, &OrderMovementsListModel::loaded);
        // A movement without a truck adds nothing to the average, so it stays 0 and carrier mode
        // stays on even with a row loaded.
        model.load(ids({ movements[2] }), false);
        QVERIFY(loaded.wait(10000));
        QCOMPARE(model.averageMpG(), 0.0);
        QVERIFY(model.carrierMode());
    }

    void aFailingMovementStillEndsTheLoad()
    {
        OrderMovementsListModel model;
        model.setOrderId(order.toUInt());
        Resets resets(&model);
        QSignalSpy loaded(&model, &OrderMovementsListModel::loaded);
        // No movement has the id 999999, so its read fails. The row stays in the list with
        // distance 0, which leaves the total at 100 + 0.
        model.load({ movements[0].toUInt(), 999999u }, false);
        QVERIFY(loaded.wait(10000));
        QCOMPARE(resets.begun.size(), 1);
        QCOMPARE(resets.ended.size(), 1);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.data(model.index(1), OrderMovementsListModel::DistanceRole).toDouble(), 0.0);
        QCOMPARE(model.totalDistance(), 100.0);
        // The next load starts a reset of its own.
        model.load(ids({ movements[1] }), false);
        QVERIFY(loaded.wait(10000));
        QCOMPARE(resets.begun.size(), 2);
        QCOMPARE(resets.ended.size(), 2);
        QCOMPARE(model.totalDistance(), 200.0);
    }

    void aLoadReplacingAPendingOneKeepsOneReset()
    {
        OrderMovementsListModel model;
        model.setOrderId(order.toUInt());
        Resets resets(&model);
        QSignalSpy loaded(&model, &OrderMovementsListModel::loaded);
        // The delay keeps the first load's answers outstanding when the second load starts. The
        // second load then goes on inside the reset already open, so one begin and one end are
        // counted for two calls.
        server().armDelay(QStringLiteral("orders/*/movements/*"), 300, 3);
        model.load(ids(movements), false);
        model.load(ids({ movements[1] }), false);
        QVERIFY(loaded.wait(10000));
        QVERIFY(!loaded.wait(500)); // the first load's movements do not count
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(resets.begun.size(), 1);
        QCOMPARE(resets.ended.size(), 1);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.totalDistance(), 200.0);
    }

    void totalsFollowSetData()
    {
        OrderMovementsListModel model;
        model.setOrderId(order.toUInt());
        QSignalSpy loaded(&model, &OrderMovementsListModel::loaded);
        model.load(ids({ movements[0], movements[1] }), false);
        QVERIFY(loaded.wait(10000));
        QSignalSpy rowChanged(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy changed(&model, qOverload<>(&OrderMovementsListModel::dataChanged));
        const QModelIndex first = model.index(0);
        // Writing the value a row already holds returns false and sends no signal.
        QVERIFY(!model.setData(first, 100.0, OrderMovementsListModel::DistanceRole));
        QCOMPARE(changed.size(), 0);
        // Two accepted edits give two signals of either kind, and the totals follow at once: 120.5
        // + 200 = 320.5 for the distance, 2.5 + 6 = 8.5 for the tolls.
        QVERIFY(model.setData(first, 120.5, OrderMovementsListModel::DistanceRole));
        QVERIFY(model.setData(first, 2.5, OrderMovementsListModel::TollCostRole));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(rowChanged.size(), 2);
        QCOMPARE(model.totalDistance(), 320.5);
        QCOMPARE(model.totalTollCost(), 8.5);

        // Only rows 0 and 1 exist, so index(5) is invalid and the call must leave the rows alone.
        model.setPointsDistance(model.index(5), { 1.0 });
        QCOMPARE(rowChanged.size(), 2);
        model.setPointsDistance(first, { 99.0 });
        QCOMPARE(rowChanged.size(), 3);
        QCOMPARE(rowChanged.last().at(2).value<QList<int>>(),
            QList<int> { OrderMovementsListModel::PointsDistanceRole });
        // The distances between points are no part of the totals: the row reports its role, but
        // the signal without arguments stays at two.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(model.data(first, OrderMovementsListModel::PointsDistanceRole).value<QList<double>>(),
            QList<double> { 99.0 });

        QSignalSpy orderChanged(&model, qOverload<>(&OrderMovementsListModel::dataChanged));
        // Setting the order id the model already has is no change and must stay silent.
        model.setOrderId(order.toUInt());
        QCOMPARE(orderChanged.size(), 0);
    }
};

QTEST_MAIN(TestOrderMovementsListModel)
#include "tst_ordermovementslistmodel.moc"
