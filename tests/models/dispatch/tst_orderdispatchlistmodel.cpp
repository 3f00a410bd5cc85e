/*
 * Checks what OrderDispatchListModel makes of data already stored on the fixture's local server,
 * with no map set. Tests create an order, in some cases store a planned or dispatched route for
 * it, and then load it; the route has to be stored first, because the load is what turns it into
 * points. After that they read roles and route points, or edit rows and start and end points and
 * watch the signals. One fixture serves all slots, and tests that count requests clear the log
 * themselves just before the step they measure.
 */
#include "DispatchFixture.h"
#include "application/Application.h"
#include "models/dispatch/OrderDispatchListModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QGeoAddress>
#include <QSignalSpy>
#include <QTest>

using Model = OrderDispatchListModel;

namespace {

// The fixed keys are inserted after the extras, so type, place and status win over entries of the
// same name in more. The extras are for fields such as locked.
QVariantMap stop(const char *type, int place, const char *status = "Available", const QVariantMap &more = {})
{
    QVariantMap s = more;
    s.insert("type", type);
    s.insert("place", place);
    s.insert("status", status);
    return s;
}

// With waypoint true the point is a stop or a start or end point; with false it is a via point the
// route was dragged through.
QVariantMap coordinate(double lat, double lng, bool waypoint = true)
{
    return { { "lat", lat }, { "lng", lng }, { "waypoint", waypoint } };
}

// One planned route as the window's save sends it: the points and the miles
// of the legs between them.
QVariantMap plannedRoute(const QVariantList &points, const QList<double> &miles)
{
    // One leg fewer than points: four coordinates take three miles, and the first leg joins the
    // first two points.
    QVariantList legs;
    for (double m : miles)
        legs.append(QVariantMap { { "distance", m }, { "polyline", "p" } });
    return { { "routeId", 1 }, { "coordinates", points }, { "legs", legs } };
}

// True only if loaded arrives in time with an empty error text. The spy is new on each call, so a
// second load of the same model is judged by its own signal and not by an earlier one.
bool load(Model &model, const QString &orderId)
{
    QSignalSpy loaded(&model, &Model::loaded);
    model.setOrderId(orderId);
    return loaded.wait(10000) && loaded.first().first().toString().isEmpty();
}

// A row past the end makes an invalid index, which a test below uses to ask for a row that is not
// there.
QVariant role(const Model &model, int row, int role)
{
    return model.data(model.index(row), role);
}

// Reads one role down the list as booleans, so the numeric 0 and 1 of DateToMandatoryRole can be
// compared in the same way as the checks.
QList<bool> column(const Model &model, int role)
{
    QList<bool> values;
    for (int i = 0; i < model.rowCount(); ++i)
        values.append(model.data(model.index(i), role).toBool());
    return values;
}

// Gives the shape of a route in one list. A start or end point counts as a waypoint but has no
// stop id, so it comes out as an empty string, while a via point comes out as "via". A start
// followed by two stops reads as an empty string, id, id.
QStringList stopIdsOf(const QList<DispatchWaypoint> &points)
{
    QStringList ids;
    for (const DispatchWaypoint &p : points)
        ids.append(p.waypoint ? p.orderStopId.toString() : QStringLiteral("via"));
    return ids;
}

} // namespace

// The dispatch window's stop list against the local service: what a load
// gives, the check cascade, the stored routes and their points.
class TestOrderDispatchListModel : public QObject
{
    Q_OBJECT

private:
    // Shared by the slots; orders stay on the server, so each test works with order numbers of its
    // own.
    DispatchFixture fixture;

private Q_SLOTS:
    void initTestCase()
    {
        Application::registerQmlTypes();
        QVERIFY2(fixture.start(), qPrintable(fixture.error()));
    }

    // The request log is left alone here, unlike the faults.
    void init() { fixture.server().clearFaults(); }

    void loadGivesPointTypesStatusFlagsAndTheAutoCheck()
    {
        // The statuses are chosen so that the flags differ from row to row: two dispatched, one
        // available, one checked in, one in progress.
        const QString id = fixture.order({ { "orderNumber", "DL-1" }, { "status", "Assigned" } },
            { stop("SplitPickup", 1, "Dispatched"), stop("Stop", 2, "Dispatched"), stop("Stop", 2),
                stop("Delivery", 3, "CheckedIn"), stop("SplitDrop", 3, "InProgress") });
        QVERIFY(!id.isEmpty());
        Model model;
        QSignalSpy resets(&model, &QAbstractItemModel::modelAboutToBeReset);
        QVERIFY(load(model, id));
        // The rows arrive in a single reset, so a view never sees a half filled list.
        QCOMPARE(resets.size(), 1);
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(role(model, 0, Model::PointTypeRole).toInt(), int(Model::SplitPickup));
        QCOMPARE(role(model, 2, Model::PointTypeRole).toInt(), int(Model::Stop));
        QCOMPARE(role(model, 4, Model::PointTypeRole).toInt(), int(Model::SplitDrop));
        QCOMPARE(role(model, 0, Model::NameRole).toString(), QStringLiteral("Split Pickup: Toledo Dock"));
        // A dispatched stop cannot be checked again; the three other statuses can.
        QCOMPARE(column(model, Model::CheckableRole), (QList<bool> { false, false, true, true, true }));
        // A stop waiting for its dispatch comes in progress: its arrival is
        // the dispatcher's to enter.
        QCOMPARE(column(model, Model::InProgressRole), (QList<bool> { false, false, true, false, true }));
        // The checked-in stop has its arrival already, so its departure is asked for even though
        // the row is not checked. The available one needs none yet.
        QCOMPARE(role(model, 3, Model::DateToMandatoryRole), QVariant(uint(1)));
        QCOMPARE(role(model, 2, Model::DateToMandatoryRole), QVariant(uint(0)));
        // The first two are dispatched: the third is the one checked.
        QCOMPARE(column(model, Model::CheckedRole), (QList<bool> { false, false, true, false, false }));
        QCOMPARE(column(model, Model::AutoCheckedRole), (QList<bool> { false, false, true, false, false }));
        QCOMPARE(model.property("orderStatus").toInt(), int(OrderModel::Assigned));
        // The split kinds count too: the first pickup is the SplitPickup in row 0, and the last
        // delivery is the SplitDrop in row 4 rather than the Delivery in row 3.
        QCOMPARE(model.firstPickupStopIndex(), 0);
        QCOMPARE(model.lastDeliveryStopIndex(), 4);

        Model second;
        // Has to be set before the load, as the automatic check is made while loading.
        second.setProperty("autoCheckFirstStop", false);
        QVERIFY(load(second, id));
        QCOMPARE(column(second, Model::CheckedRole), (QList<bool>(5, false)));
        // A row that is not there, a role that is not one, an unchanged value.
        QVERIFY(!role(model, 5, Model::NameRole).isValid());
        QVERIFY(!role(model, 0, Qt::DisplayRole).isValid());
        QVERIFY(!model.setData(model.index(2), true, Model::CheckedRole));
        // A role added to the model has to be counted here as well.
        QCOMPARE(model.roleNames().size(), 32);
    }

    // The checked rows form an unbroken run from the top, since a truck cannot reach a stop
    // without passing the ones before it. The automatic check is off so that the run starts empty.
    void checkingCascadesOverFiveRows()
    {
        const QString id = fixture.order({ { "orderNumber", "DL-2" } },
            { stop("Pickup", 1), stop("Stop", 2), stop("Stop", 1), stop("Stop", 2), stop("Delivery", 3) });
        Model model;
        model.setProperty("autoCheckFirstStop", false);
        QVERIFY(load(model, id));
        // Checking row 3 pulls in rows 0 to 2. The truck must have left those three to be on its
        // way, so their departure becomes mandatory; row 3 is the last of the run and stays free
        // of it.
        QVERIFY(model.setData(model.index(3), true, Model::CheckedRole));
        QCOMPARE(column(model, Model::CheckedRole), (QList<bool> { true, true, true, true, false }));
        QCOMPARE(column(model, Model::DateToMandatoryRole), (QList<bool> { true, true, true, false, false }));
        // Unchecking works downwards: rows 1 to 3 are cleared and row 0 stays. It is now the last
        // of the run, so no departure is mandatory any more.
        QVERIFY(model.setData(model.index(1), false, Model::CheckedRole));
        QCOMPARE(column(model, Model::CheckedRole), (QList<bool> { true, false, false, false, false }));
        QCOMPARE(
            column(model, Model::DateToMandatoryRole), (QList<bool> { false, false, false, false, false }));
    }

    void powerOnlyCarrierOrderWithoutFuelEconomy()
    {
        const QString carrier
            = fixture.create(QStringLiteral("carriers"), { { "name", "Lakeside Freight" } });
        const QString trailer = fixture.create(QStringLiteral("trailers"), { { "unitNumber", "DW-T9" } });
        // The order has a real trailer besides the powerOnly flag, to show which of the two
        // decides the text.
        const QString id
            = fixture.order({ { "orderNumber", "DL-3" }, { "powerOnly", true },
                                { "carrierId", carrier.toUInt() }, { "trailerId", trailer.toUInt() } },
                { stop("Pickup", 1), stop("Delivery", 2) });
        Model model;
        QSignalSpy trailerChanged(&model, &Model::trailerChanged);
        QVERIFY(load(model, id));
        QCOMPARE(model.getTrailer(), QStringLiteral("Power Only"));
        QVERIFY(trailerChanged.size() >= 1);
        // There is no truck on this order to take a fuel economy from, so the value is zero.
        QCOMPARE(model.property("mpg").toDouble(), 0.0);
        QCOMPARE(model.property("carrierMode").toBool(), true);
        QCOMPARE(model.getCarrier(), QStringLiteral("Lakeside Freight"));
        // A carrier is enough to take an order out of planning; no truck is needed for it.
        QCOMPARE(model.planningMode(), false);
        // The flag holds against a later change too: a power-only order does not take the name of
        // a trailer.
        model.setTrailer(QStringLiteral("DW-T9"));
        QCOMPARE(model.getTrailer(), QStringLiteral("Power Only"));

        // An order with neither truck nor carrier is planned, not dispatched.
        const QString planned = fixture.order({ { "orderNumber", "DL-4" } }, { stop("Pickup", 1) });
        // The same model is loaded again, so the carrier of the first order must not linger and
        // keep planning mode off.
        QVERIFY(load(model, planned));
        QVERIFY(model.planningMode());
        // Without a truck there is no position to reload.
        fixture.server().clearRequestLog();
        // The log was cleared just before, so earlier truck requests do not count. The short wait
        // lets the event loop run once before the count is taken.
        model.reloadTrucksInfo();
        QTest::qWait(0);
        QCOMPARE(fixture.server().requestCount(QStringLiteral("trucks*")), 0);
    }

    // The order has both a truck and a start point of its own at the depot, so a truck reload has
    // a date to replace and a place it must leave alone.
    void aLockedStopKeepsItsPointAndTheTruckReloadItsDate()
    {
        const QString id = fixture.order(
            { { "orderNumber", "DL-10" }, { "status", "Assigned" }, { "truckId", fixture.truck.toUInt() },
                { "startPointLocationId", fixture.places[3].toUInt() },
                { "startPointDate", "2026-02-27T10:00:00Z" } },
            { stop("Pickup", 1, "Available", { { "locked", true } }), stop("Delivery", 2) });
        Model model;
        QVERIFY(load(model, id));
        QVERIFY(!model.setData(model.index(0), fixture.places[3].toUInt(), Model::LocationPointRole));
        // Kept for the comparison after the reload. The reloaded date has to be later than this
        // one, which a date that was left as it was would not be.
        const QDateTime planned = role(model, 0, Model::LocationPointDate).toDateTime();
        QVERIFY(planned.isValid());
        // The reload answers later through the event loop; dataChanged is the sign that its date
        // has reached the row.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.reloadTrucksInfo(false);
        QVERIFY(changed.wait(10000));
        // The truck's date replaces the order's start point date.
        const QDateTime reloaded = role(model, 0, Model::LocationPointDate).toDateTime();
        QVERIFY(reloaded.isValid());
        QVERIFY(planned.secsTo(reloaded) > 0);
        // The locked stop keeps its start point.
        QCOMPARE(role(model, 0, Model::LocationPointRole).toString(), fixture.places[3]);
    }

    void anOlderReplyIsDropped()
    {
        const QString older
            = fixture.order({ { "orderNumber", "DL-5" } }, { stop("Pickup", 1), stop("Stop", 2) });
        const QString newer = fixture.order({ { "orderNumber", "DL-6" } }, { stop("Delivery", 3) });
        // The newer order's reply is held back by 300 ms so that the older one comes in first.
        // Without the delay the replies might arrive in the order asked for, and a model that
        // takes whatever comes last would pass as well.
        fixture.server().armDelay(QStringLiteral("orders/%1/prepare-dispatch").arg(newer), 300);
        Model model;
        QSignalSpy loaded(&model, &Model::loaded);
        QSignalSpy resets(&model, &QAbstractItemModel::modelAboutToBeReset);
        QSignalSpy ends(&model, &QAbstractItemModel::modelReset);
        model.setOrderId(older);
        model.setOrderId(newer);
        // The first loaded must already be that of the newer order. The older one has two stops,
        // so a single row proves that its reply filled nothing, and the one reset shows that it
        // did not even begin to.
        QVERIFY(loaded.wait(10000));
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(role(model, 0, Model::NameRole).toString(), QStringLiteral("Delivery: Depot"));
        QCOMPARE(resets.size(), 1);
        QCOMPARE(ends.size(), 1);
        // A later load of the same order is one more reset and one more signal.
        model.loadModel();
        QVERIFY(loaded.wait(10000));
        QCOMPARE(loaded.size(), 2);
        QCOMPARE(resets.size(), 2);
    }

    void storedPointsMergeBelowOneMetre()
    {
        const QString id
            = fixture.order({ { "orderNumber", "DL-7" } }, { stop("Pickup", 1), stop("Delivery", 2) });
        const QGeoCoordinate dock(41.6528, -83.5379);
        // Half a metre due north of the dock, which is below the limit for merging.
        const QGeoCoordinate half = dock.atDistanceAndAzimuth(0.5, 0);
        QGeoCoordinate metre = dock.atDistanceAndAzimuth(1.0, 90);
        while (dock.distanceTo(metre) < 1.0)
            metre = QGeoCoordinate(metre.latitude(), metre.longitude() - 1e-9);
        // Dock, half a metre on (12.3 miles: the merged point takes them), a
        // metre away from the dock (two points), then the lot.
        QVERIFY(fixture.plan(id,
            { plannedRoute({ coordinate(dock.latitude(), dock.longitude()),
                               coordinate(half.latitude(), half.longitude()),
                               coordinate(metre.latitude(), metre.longitude()), coordinate(41.08, -81.52) },
                { 12.3, 2, 150 }) }));
        Model model;
        QVERIFY(load(model, id));
        const QList<DispatchWaypoint> points = model.routeWaypoints(Model::Editable);
        // The first two of the four stored points become one, while the point at one metre stays
        // apart: the limit itself no longer merges.
        QCOMPARE(points.size(), 3);
        const QStringList ids = fixture.stopIds(id);
        QCOMPARE(ids.size(), 2);
        QCOMPARE(points.at(0).orderStopId.toString(), ids.at(0));
        // The leg from the dock to the merged point would be lost with it, so its 12.3 miles stay
        // with the point that is kept. The next point takes the 2 miles of its own leg.
        QCOMPARE(points.at(0).distance, 12.3);
        // Stored as a waypoint, but too far from the dock to be taken for the pickup, so it has no
        // stop id.
        QVERIFY(!points.at(1).orderStopId.isValid());
        QCOMPARE(points.at(1).distance, 2.0);
        QCOMPARE(points.at(2).orderStopId.toString(), ids.at(1));
        // The stop's point carries its name above its address.
        QVERIFY(points.at(0).location.address().text().startsWith(QStringLiteral("Pickup: Toledo Dock\n")));
    }

    void theStartPointIsTitledAndTheLocationPointRouteEdited()
    {
        const QString id = fixture.order(
            { { "orderNumber", "DL-8" }, { "startPointLocationId", fixture.places[3].toUInt() } },
            { stop("Pickup", 1), stop("Delivery", 2) });
        // Depot, a via point, the dock and the lot: [S, v, A, B].
        QVERIFY(fixture.plan(id,
            { plannedRoute({ coordinate(40.0, -75.0), coordinate(40.5, -78.0, false),
                               coordinate(41.6528, -83.5379), coordinate(41.08, -81.52) },
                { 200, 210, 150 }) }));
        Model model;
        QVERIFY(load(model, id));
        QList<DispatchWaypoint> points = model.routeWaypoints(Model::Editable);
        QCOMPARE(points.size(), 4);
        // The first stored point is no stop, but it lies at the order's start location, which is
        // where its title and name come from.
        QVERIFY2(points.first().location.address().text().startsWith(QStringLiteral("Start Point: Depot\n")),
            qPrintable(points.first().location.address().text()));
        QCOMPARE(points.at(1).waypoint, false);
        // The altitude of 0 marks the via point in its coordinate; a coordinate of latitude and
        // longitude alone has no altitude.
        QCOMPARE(points.at(1).location.coordinate().altitude(), 0.0);

        QGeoLocation yard;
        yard.setCoordinate(QGeoCoordinate(41.58, -87.33));
        // The flag picks the end of the route to edit: true is the start, false the end. The new
        // start replaces the depot, and the via point between it and the pickup goes too: [S, v,
        // A, B] becomes [S, A, B].
        model.setLocationPointRoute(true, yard);
        points = model.routeWaypoints(Model::Editable);
        const QStringList ids = fixture.stopIds(id);
        QCOMPARE(stopIdsOf(points), (QStringList { QString(), ids.at(0), ids.at(1) }));
        QCOMPARE(points.first().location.coordinate(), yard.coordinate());
        // The stored 210 miles led here from the via point, so they do not hold for the way from
        // the yard and are cleared with the polyline.
        QCOMPARE(points.at(1).distance, 0.0);
        QVERIFY(points.at(1).polyline.isEmpty());
        QCOMPARE(model.getStartLocationPoint().coordinate(), yard.coordinate());
        // An empty location takes the start point away, and the route begins at the pickup.
        model.setLocationPointRoute(true, QGeoLocation());
        QCOMPARE(stopIdsOf(model.routeWaypoints(Model::Editable)), (QStringList { ids.at(0), ids.at(1) }));
        QVERIFY(model.getStartLocationPoint().isEmpty());
        // The same place given as the end is added behind the delivery. It stays there for the
        // rest of the test.
        model.setLocationPointRoute(false, yard);
        QCOMPARE(stopIdsOf(model.routeWaypoints(Model::Editable)),
            (QStringList { ids.at(0), ids.at(1), QString() }));

        // The first stop's own location as its point takes the start away, with no request.
        fixture.server().clearRequestLog();
        QSignalSpy changing(&model, &Model::startRoutesChanging);
        QSignalSpy changed(&model, &Model::routesChanged);
        QVERIFY(model.setData(model.index(0), fixture.places[1].toUInt(), Model::LocationPointRole));
        // Both signals are counted without waiting, as this change needs no reply from the server.
        QCOMPARE(changing.size(), 1);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(fixture.server().requestCount(QStringLiteral("locations/*")), 0);
        // Another place is fetched and becomes the start point.
        QVERIFY(model.setData(model.index(0), fixture.places[3].toUInt(), Model::LocationPointRole));
        QVERIFY(changed.wait(10000));
        points = model.routeWaypoints(Model::Editable);
        // Start, pickup, delivery and the yard set as the end point earlier.
        QCOMPARE(points.size(), 4);
        QVERIFY(points.first().location.address().text().startsWith(QStringLiteral("Start Point: Depot\n")));
    }

    void theEditableRouteJoinsTheLockedOne()
    {
        const QString id = fixture.order(
            { { "orderNumber", "DL-9" }, { "status", "Assigned" }, { "truckId", fixture.truck.toUInt() } },
            { stop("Pickup", 1), stop("Stop", 2), stop("Delivery", 3) });
        const QStringList ids = fixture.stopIds(id);
        QCOMPARE(ids.size(), 3);
        // Dispatches the first two stops before the load, together with the route between them.
        // This is what splits the route in two: the part already dispatched is locked, the rest
        // can be edited.
        HttpRequest request;
        request.post(QStringLiteral("orders/%1/stops/dispatch").arg(id),
            HttpParams { { "stops",
                             QVariantList {
                                 QVariantMap { { "id", ids.at(0) } }, QVariantMap { { "id", ids.at(1) } } } },
                { "routes",
                    QVariantList { QVariantMap { { "routeId", 1 },
                        { "coordinates",
                            QVariantList { coordinate(41.6528, -83.5379), coordinate(41.08, -81.52) } },
                        { "legs",
                            QVariantList {
                                QVariantMap { { "distance", 120 }, { "polyline", "x" } } } } } } } });
        QVERIFY(HttpTestSupport::waitForResult(request).isSuccess());
        Model model;
        // A spy made with SIGNAL() finds the signal by its text, so this signature has to follow
        // the declaration; if it does not, the spy stays invalid and counts nothing.
        QSignalSpy routes(&model,
            SIGNAL(addRoute(OrderDispatchListModel::DispatchRoute, QVariantList, QVariantList, bool)));
        QVERIFY(load(model, id));
        const QList<DispatchWaypoint> locked = model.routeWaypoints(Model::Locked);
        const QList<DispatchWaypoint> editable = model.routeWaypoints(Model::Editable);
        QCOMPARE(stopIdsOf(locked), (QStringList { ids.at(0), ids.at(1) }));
        // The rest of the route starts where the locked part ends.
        QCOMPARE(stopIdsOf(editable), (QStringList { ids.at(1), ids.at(2) }));
        QCOMPARE(editable.first().location.coordinate(), locked.last().location.coordinate());
        // One addRoute for each part, the locked one first. The last argument is false for the
        // locked part and true for the editable one.
        QCOMPARE(routes.size(), 2);
        QCOMPARE(routes.at(0).at(0).value<Model::DispatchRoute>(), Model::Locked);
        QCOMPARE(routes.at(0).at(3).toBool(), false);
        QCOMPARE(routes.at(1).at(3).toBool(), true);
        // Two locked points have one leg between them, and its miles and polyline come back just
        // as they were sent with the dispatch.
        const QVariantList legs = routes.at(0).at(2).toList();
        QCOMPARE(legs.size(), 1);
        QCOMPARE(legs.first().toMap().value("distance").toDouble(), 120.0);
        QCOMPARE(legs.first().toMap().value("polyline").toString(), QStringLiteral("x"));
    }
};

QTEST_MAIN(TestOrderDispatchListModel)
#include "tst_orderdispatchlistmodel.moc"
