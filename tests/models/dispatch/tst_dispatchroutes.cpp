/*
 * Drives OrderDispatchListModel against the fixture's local HTTP server, with ComputedMap taking
 * the place of the web map. A typical test creates an order with stops, loads it by id, hands the
 * map a RouteRecord and announces it, then reads points, miles and routes back, or saves and
 * inspects the logged request. The slots share one fixture, so faults and the request log are
 * wiped before each of them. A load or a save reports its outcome as the text of its signal, and
 * an empty text means success.
 */
#include "DispatchFixture.h"
#include "application/Application.h"
#include "models/dispatch/OrderDispatchListModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/support/HttpTestSupport.h"
#include "tools/timing/Timing.h"

#include <QElapsedTimer>
#include <QGeoAddress>
#include <QSignalSpy>
#include <QTest>

using Model = OrderDispatchListModel;

namespace {

// The place is an index into fixture.places, not a location id: 1 is the dock, 2 the lot, 3 the
// depot. The fixture turns these maps into stops of an order.
QVariantMap stop(const char *type, int place, const char *status = "Available")
{
    return { { "type", type }, { "place", place }, { "status", status } };
}

// A via point is marked by its altitude. The two-argument QGeoCoordinate leaves the altitude
// undefined, which stands for a stop; an altitude of 0 stands for a point the route was dragged
// through.
QGeoLocation at(double lat, double lng, bool via = false)
{
    QGeoLocation location;
    location.setCoordinate(via ? QGeoCoordinate(lat, lng, 0) : QGeoCoordinate(lat, lng));
    return location;
}

// The map's answer: the points in driving order and the miles of each leg.
RouteRecord computed(
    const QList<QGeoLocation> &points, const QList<double> &miles, const QVariantList &legs = {})
{
    RouteRecord record;
    record.locations = points;
    // Leg i ends at point i + 1, so n points take n - 1 miles. The miles { 100, 120, 150 } for
    // four points give the polylines leg1, leg2 and leg3.
    for (int i = 0; i < miles.size(); ++i) {
        record.polylineDistances.append(miles.at(i));
        record.polylines.append(QStringLiteral("leg%1").arg(i + 1));
        // A leg passed in legs is taken as it is, so a test can add tolls or state miles to it; a
        // leg without such an entry carries its distance alone.
        record.legs.append(
            i < legs.size() ? legs.at(i) : QVariant(QVariantMap { { "distance", miles.at(i) } }));
    }
    return record;
}

// The spy has to exist before setOrderId starts the request. Its wait counts signals that arrive
// while it runs, so loaded must come from the event loop. False means a timeout or a load that
// ended with an error text.
bool load(Model &model, const QString &orderId)
{
    QSignalSpy loaded(&model, &Model::loaded);
    model.setOrderId(orderId);
    return loaded.wait(10000) && loaded.first().first().toString().isEmpty();
}

// Returns the message of the save, empty on success. A save can be refused inside saveModel()
// itself, before any waiting; the spy is then already filled, and waiting for a further signal
// would run into the timeout. The text for a missing signal keeps a timeout from looking like a
// success.
QString savedText(Model &model, int timeoutMs = 10000)
{
    QSignalSpy saved(&model, &Model::saved);
    model.saveModel();
    if (saved.isEmpty() && !saved.wait(timeoutMs))
        return QStringLiteral("no saved");
    return saved.first().first().toString();
}

// One value for each row, in row order. Start, end and via points have no row of their own, so
// their legs show up here only as far as the model adds them to a stop.
QList<double> milesToNext(const Model &model)
{
    QList<double> miles;
    for (int i = 0; i < model.rowCount(); ++i)
        miles.append(model.data(model.index(i), Model::MilesToNextStopRole).toDouble());
    return miles;
}

// These follow the place numbers 0 to 3, so a computed route built from them lines up with stops
// created by stop(). The yard is also where the fixture's truck stands.
const QGeoLocation yard = at(41.58, -87.33);
const QGeoLocation dock = at(41.6528, -83.5379);
const QGeoLocation lot = at(41.08, -81.52);
const QGeoLocation depot = at(40.0, -75.0);

} // namespace

// The route side of the dispatch list: pairing the map's computed route with
// the stored points, tolls, the three movement phases and their miles, and
// the save with its body and messages.
class TestDispatchRoutes : public QObject
{
    Q_OBJECT

private:
    // Started once and used by all slots. Orders created by one test stay on the server for the
    // next ones, hence the separate order numbers.
    DispatchFixture fixture;

    // Digs the stops out of the newest dispatch request in the log, and gives an empty list when
    // none was sent. As init() clears the log, the body belongs to the running test.
    QVariantList lastDispatchBody()
    {
        const QVariantList log = fixture.server().requestLog(QStringLiteral("orders/*/stops/dispatch"));
        return log.isEmpty() ? QVariantList()
                             : log.last().toMap().value("body").toMap().value("stops").toList();
    }

private Q_SLOTS:
    // Runs once before the other slots. If the fixture does not start, the failed check here makes
    // Qt Test skip them, and its error text is printed.
    void initTestCase()
    {
        Application::registerQmlTypes();
        QVERIFY2(fixture.start(), qPrintable(fixture.error()));
    }

    // Request counts below are absolute numbers, so they hold only with a log that starts empty
    // for each slot.
    void init()
    {
        fixture.server().clearFaults();
        fixture.server().clearRequestLog();
    }

    // Each point takes the share of the totals that its leg has in the route's miles. The legs sum
    // to 100 miles, so the 10 mile leg gets a tenth: 2 of the 20 toll miles and 0.9 of the cost of
    // 9. The first point has no leg leading to it and gets nothing.
    void tollsAreSpreadByLegMiles()
    {
        QList<DispatchWaypoint> points(4);
        const double miles[] = { 0, 10, 30, 60 };
        for (int i = 0; i < 4; ++i)
            points[i].distance = miles[i];
        Model::distributeRouteTolls(points, 20, 9);
        QCOMPARE(points.at(0).tollDistance, 0.0);
        QCOMPARE(points.at(1).tollDistance, 2.0);
        QCOMPARE(points.at(1).tollCost, 0.9);
        QCOMPARE(points.at(2).tollDistance, 6.0);
        QVERIFY(qFuzzyCompare(points.at(2).tollCost, 2.7));
        QCOMPARE(points.at(3).tollDistance, 12.0);
        QVERIFY(qFuzzyCompare(points.at(3).tollCost, 5.4));
        // No miles at all: the last point takes the whole totals.
        QList<DispatchWaypoint> still(3);
        Model::distributeRouteTolls(still, 5, 2);
        QCOMPARE(still.at(1).tollDistance, 0.0);
        QCOMPARE(still.at(2).tollDistance, 5.0);
        QCOMPARE(still.at(2).tollCost, 2.0);
    }

    // The computed points are paired with the stored ones by leaving out the via points: three of
    // the four are stops, which matches the three stored. Had the counts differed, the answer
    // would be dropped whole.
    void computedViaPointsTakeTheirPlaceAndAMismatchChangesNothing()
    {
        const QString id = fixture.order(
            { { "orderNumber", "DR-1" } }, { stop("Pickup", 0), stop("Stop", 1), stop("Delivery", 2) });
        const QStringList ids = fixture.stopIds(id);
        Model model;
        QVERIFY(load(model, id));
        QCOMPARE(model.routeWaypoints(Model::Editable).size(), 3);
        ComputedMap map;
        model.setWebMap(&map);

        // A, V, B, C: V is where the user dragged the route.
        map.setComputed(
            Model::Editable, computed({ yard, at(41.7, -85.0, true), dock, lot }, { 100, 120, 150 }));
        map.announce();
        QList<DispatchWaypoint> points = model.routeWaypoints(Model::Editable);
        QCOMPARE(points.size(), 4);
        // V is put in at index 1 without a stop id and pushes the second stop to index 2. That
        // stop keeps its id and takes the miles and polyline of leg 2, the one that ends at it.
        QCOMPARE(points.at(1).waypoint, false);
        QVERIFY(!points.at(1).orderStopId.isValid());
        QCOMPARE(points.at(2).orderStopId.toString(), ids.at(1));
        QCOMPARE(points.at(2).distance, 120.0);
        QCOMPARE(points.at(2).polyline, QStringLiteral("leg2"));
        QVERIFY(points.at(2).location.address().text().startsWith(QStringLiteral("Stop: Toledo Dock")));
        // 100 + 120 + 150 miles. The via point is no row of the list, so the first stop's miles to
        // the next one run through it: 100 + 120 = 220. The last stop has nowhere to go and shows
        // 0.
        QCOMPARE(model.getLoadedDistance(), 370.0);
        QCOMPARE(milesToNext(model), (QList<double> { 220, 150, 0 }));

        // Two stops computed for three stored: the route stays.
        map.setComputed(Model::Editable, computed({ yard, lot }, { 400 }));
        map.announce();
        // Still the four points and 370 miles of the first answer, with nothing of the 400.
        QCOMPARE(model.routeWaypoints(Model::Editable).size(), 4);
        QCOMPARE(model.getLoadedDistance(), 370.0);

        // "Reset Route" keeps the stops only.
        QSignalSpy changing(&model, &Model::startRoutesChanging);
        QSignalSpy changed(&model, &Model::routesChanged);
        model.clearWaypoints();
        points = model.routeWaypoints(Model::Editable);
        QCOMPARE(points.size(), 3);
        // The leg into this stop began at V. With V gone, its miles and polyline describe no leg
        // of the route any more and are cleared too. The change is framed by one
        // startRoutesChanging and one routesChanged.
        QCOMPARE(points.at(1).distance, 0.0);
        QVERIFY(points.at(1).polyline.isEmpty());
        QCOMPARE(changing.size(), 1);
        QCOMPARE(changed.size(), 1);
    }

    void milesPerStateLegsKeepTheirOwnTolls()
    {
        const QString id
            = fixture.order({ { "orderNumber", "DR-2" } }, { stop("Pickup", 0), stop("Delivery", 1) });
        Model model;
        QVERIFY(load(model, id));
        ComputedMap map;
        model.setWebMap(&map);
        RouteRecord record = computed({ yard, dock }, { 240 },
            { QVariantMap { { "distance", 240 }, { "tollDistance", 30 }, { "tollCost", 12.5 },
                { "milesPerState", QVariantMap { { "IN", 140 }, { "OH", 100 } } } } });
        // Totals that must not be used: spread over the only leg, they would give this point 99
        // and 99. The leg has its own miles per state, so its own 30 and 12.5 win.
        record.tollDistance = 99;
        record.tollCost = 99;
        map.setComputed(Model::Editable, record);
        map.announce();
        const QList<DispatchWaypoint> points = model.routeWaypoints(Model::Editable);
        QCOMPARE(points.at(1).tollDistance, 30.0);
        QCOMPARE(points.at(1).tollCost, 12.5);
        // The route runs from the pickup to the delivery, so there is no empty part before or
        // after and a single route is reported.
        const QVariantList routes = model.getDispatchRoutes();
        QCOMPARE(routes.size(), 1);
        QCOMPARE(routes.first().toMap().value("calculatedBy").toString(), QStringLiteral("trimble"));
    }

    // The truck drives empty from the yard to the pickup, loaded over the dock, the lot and the
    // dock again, then empty to the end point. The pickup and the delivery share one place here,
    // so pairing by coordinates alone could not tell them apart.
    void threePhasesAndTheMilesToTheNextStop()
    {
        const QString id = fixture.order(
            { { "orderNumber", "DR-3" }, { "status", "Assigned" }, { "truckId", fixture.truck.toUInt() } },
            { stop("Pickup", 1), stop("Stop", 2), stop("Delivery", 1) });
        Model model;
        QVERIFY(load(model, id));
        // The truck stands at the yard: the route starts there.
        QCOMPARE(model.routeWaypoints(Model::Editable).size(), 4);
        QSignalSpy changed(&model, &Model::routesChanged);
        // A location point on the last stop becomes the end of the route. The place is fetched
        // first, so the new point is there only after routesChanged.
        QVERIFY(model.setData(model.index(2), fixture.places[3].toUInt(), Model::LocationPointRole));
        QVERIFY(changed.wait(10000));
        QCOMPARE(model.routeWaypoints(Model::Editable).size(), 5);

        ComputedMap map;
        model.setWebMap(&map);
        QSignalSpy empty(&model, &Model::emptyDistanceChanged);
        map.setComputed(Model::Editable, computed({ yard, dock, lot, dock, depot }, { 240, 130, 130, 500 }));
        map.announce();
        // The empty miles are both ends together, 240 + 500; the loaded ones are the legs between
        // pickup and delivery, 130 + 130.
        QCOMPARE(model.emptyDistance(), 740.0);
        QCOMPARE(model.getEmptyFirstDistance(), 240.0);
        QCOMPARE(model.getLoadedDistance(), 260.0);
        QCOMPARE(model.getEmptyLastDistance(), 500.0);
        // Two signals from one announcement, in which both the empty first and the empty last
        // miles change.
        QCOMPARE(empty.size(), 2);
        // The 240 miles to the pickup belong to no stop, and the delivery shows 0 although 500
        // miles to the end point follow it.
        QCOMPARE(milesToNext(model), (QList<double> { 130, 130, 0 }));

        const QVariantList routes = model.getDispatchRoutes();
        QCOMPARE(routes.size(), 3);
        QList<uint> phases;
        QList<double> miles;
        for (const QVariant &route : routes) {
            phases.append(route.toMap().value("routeId").toUInt());
            miles.append(route.toMap().value("distance").toDouble());
        }
        // The route id tells the phase: 0 is empty first, 1 is loaded, 2 is empty last. The order
        // of the list is the order of driving.
        QCOMPARE(phases, (QList<uint> { 0, 1, 2 }));
        QCOMPARE(miles, (QList<double> { 240, 260, 500 }));
        const QVariantMap loaded = routes.at(1).toMap();
        // Neighbouring phases share their border point. The loaded one spans points 1 to 3 of the
        // five, which makes three coordinates but two legs.
        QCOMPARE(loaded.value("coordinates").toList().size(), 3);
        QCOMPARE(loaded.value("pointsDistance").toList(), (QVariantList { 130.0, 130.0 }));
        QCOMPARE(loaded.value("legs").toList().size(), 2);

        // Legs of no miles change nothing.
        map.setComputed(Model::Editable, computed({ yard, dock, lot, dock, depot }, { 0, 0, 0, 0 }));
        map.announce();
        QCOMPARE(model.getLoadedDistance(), 260.0);
    }

    // Without a truck or a start point the first point is the pickup itself, so the one route
    // reported has the id of the loaded phase, not 0.
    void noEmptyFirstWhenTheRouteStartsAtThePickup()
    {
        const QString id
            = fixture.order({ { "orderNumber", "DR-4" } }, { stop("Pickup", 1), stop("Delivery", 2) });
        Model model;
        QVERIFY(load(model, id));
        ComputedMap map;
        model.setWebMap(&map);
        map.setComputed(Model::Editable, computed({ dock, lot }, { 130 }));
        const QVariantList routes = model.getDispatchRoutes();
        QCOMPARE(routes.size(), 1);
        QCOMPARE(routes.first().toMap().value("routeId").toUInt(), 1u);
    }

    void planningModeMessagesAndMiles()
    {
        // Stops at places the map cannot find give no route.
        const QString nowhere = fixture.create(QStringLiteral("locations"), { { "name", "Nowhere" } });
        const QString lost = fixture.order({ { "orderNumber", "DR-5A" } }, {});
        // Posted directly, because stop() can name only the fixture's own places and these stops
        // need a location without coordinates.
        HttpRequest stops;
        stops.postBulk(QStringLiteral("orders/%1/stops").arg(lost),
            { QVariantMap { { "type", "Pickup" }, { "locationId", nowhere.toUInt() } },
                QVariantMap { { "type", "Delivery" }, { "locationId", nowhere.toUInt() } } });
        QVERIFY(HttpTestSupport::waitForResult(stops).isSuccess());
        Model model;
        QVERIFY(load(model, lost));
        QVERIFY(model.planningMode());
        // The missing map is reported before the missing route, though this order has both
        // problems. Once a map is set, the same save gets as far as the distance.
        QCOMPARE(savedText(model), QStringLiteral("Map is not available."));
        ComputedMap map;
        model.setWebMap(&map);
        QCOMPARE(savedText(model),
            QStringLiteral("Can't receive route distance, please check your location address"));

        const QString id
            = fixture.order({ { "orderNumber", "DR-5" } }, { stop("Pickup", 1), stop("Delivery", 2) });
        QVERIFY(load(model, id));
        // Not announced on purpose of the check: the 130 miles have to be picked up from the map
        // by the save itself.
        map.setComputed(Model::Editable, computed({ dock, lot }, { 130 }));
        QCOMPARE(savedText(model), QString());
        // The log was not cleared after the two refused saves, so a count of one also proves that
        // they posted nothing.
        QCOMPARE(fixture.server().requestCount(
                     QStringLiteral("orders/*/preplanning-miles"), QStringLiteral("POST")),
            1);
        const QVariantList log = fixture.server().requestLog(QStringLiteral("orders/*/preplanning-miles"));
        const QVariantList routes = log.last().toMap().value("body").toMap().value("routes").toList();
        QCOMPARE(routes.size(), 1);
        QCOMPARE(routes.first().toMap().value("distance").toDouble(), 130.0);
    }

    // Walks one order through a save refused for want of miles, one refused for its dates, and one
    // that succeeds, and then checks the body that was sent.
    void dispatchBodyMessagesAndTheDelayedSaved()
    {
        const QString id = fixture.order(
            { { "orderNumber", "DR-6" }, { "status", "Assigned" }, { "truckId", fixture.truck.toUInt() } },
            // The pickup checked in at by the driver: not in progress.
            { stop("Pickup", 1, "CheckedIn"), stop("Stop", 2, "InProgress"), stop("Delivery", 3) });
        const QStringList ids = fixture.stopIds(id);
        Model model;
        QVERIFY(load(model, id));
        ComputedMap map;
        model.setWebMap(&map);
        // No miles yet: the movements cannot be told.
        QCOMPARE(savedText(model),
            QStringLiteral("Can't receive movement distance, please check your location address"));
        // Refused before any dispatch request goes out.
        QCOMPARE(fixture.server().requestCount(QStringLiteral("orders/*/stops/dispatch")), 0);

        map.setComputed(Model::Editable, computed({ yard, dock, lot, depot }, { 240, 130, 400 }));
        map.announce();
        // Checking the second row checks the first one as well, which is why two stops are in the
        // body further down.
        QVERIFY(model.setData(model.index(1), true, Model::CheckedRole));
        // Arrival at 10:00 and departure at 9:00. The refused save must leave wasStopDispatched
        // false, and the departure is moved to 11:00 for the next attempt.
        QVERIFY(model.setData(
            model.index(0), QDateTime(QDate(2026, 3, 2), QTime(10, 0)), Model::ActualDateFromRole));
        QVERIFY(model.setData(
            model.index(0), QDateTime(QDate(2026, 3, 2), QTime(9, 0)), Model::ActualDateToRole));
        QCOMPARE(savedText(model), QStringLiteral("Departure can't be earlier than arrival"));
        QCOMPARE(model.property("wasStopDispatched").toBool(), false);

        QVERIFY(model.setData(
            model.index(0), QDateTime(QDate(2026, 3, 2), QTime(11, 0)), Model::ActualDateToRole));
        QVERIFY(model.setData(model.index(0), true, Model::DropAndHookTrailerRole));
        QVERIFY(model.setData(model.index(1), QStringLiteral("BE"), Model::LateReasonRole));
        QVERIFY(model.setData(model.index(0), 250.0, Model::GrossPayRole));
        // At full scale the pause between the reply and saved is long enough to be measured. The
        // scale goes back to 0.01 as soon as the signal has come.
        Timing::setScale(1.0);
        QSignalSpy saved(&model, &Model::saved);
        model.saveModel();
        // The log still holds what the refused save left there, so the wait is for a total of two
        // dispatch requests.
        QVERIFY(QTest::qWaitFor(
            [&] { return fixture.server().requestCount(QStringLiteral("orders/*/stops/dispatch")) == 2; },
            10000));
        QElapsedTimer sinceReply;
        sinceReply.start();
        QVERIFY(saved.wait(10000));
        Timing::setScale(0.01);
        // The clock started when the request showed up in the log. A saved that came straight with
        // the reply would fall short of the 90 ms.
        QVERIFY(sinceReply.elapsed() >= 90);
        QCOMPARE(saved.first().first().toString(), QString());
        QCOMPARE(model.property("wasStopDispatched").toBool(), true);
        // The sent rows are dispatched now, so they lose their check and cannot be checked again.
        for (int row : { 0, 1 }) {
            QCOMPARE(model.data(model.index(row), Model::CheckedRole).toBool(), false);
            QCOMPARE(model.data(model.index(row), Model::CheckableRole).toBool(), false);
        }

        const QVariantList body = lastDispatchBody();
        QCOMPARE(body.size(), 2);
        const QVariantMap first = body.at(0).toMap();
        const QVariantMap second = body.at(1).toMap();
        QCOMPARE(first.value("id").toString(), ids.at(0));
        QCOMPARE(first.value("locationStartId").toUInt(), fixture.places[0].toUInt());
        QVERIFY(first.contains("startPointDate") && !first.value("startPointDate").isNull());
        // A missing key also reads as null from a QVariantMap, so contains() is what proves that
        // the null was really sent. The start belongs to the first stop alone, and this order has
        // no end point.
        QVERIFY(first.contains("locationEndId") && first.value("locationEndId").isNull());
        QVERIFY(second.contains("locationStartId") && second.value("locationStartId").isNull());
        QVERIFY(second.value("startPointDate").isNull());
        QCOMPARE(first.value("dropTrailer").toBool(), true);
        QCOMPARE(first.value("grossPay").toDouble(), 250.0);
        QCOMPARE(first.value("emptyFirstDistance").toDouble(), 240.0);
        // 130 + 400: the loaded miles of the whole route, although the delivery is not among the
        // stops sent.
        QCOMPARE(second.value("loadedDistance").toDouble(), 530.0);
        // Late reason and details go only with the stop in progress.
        QVERIFY(!first.contains("lateReason") && !first.contains("additionalDetails"));
        QCOMPARE(second.value("lateReason").toString(), QStringLiteral("BE"));
        QVERIFY(second.contains("additionalDetails"));
        QCOMPARE(first.value("ltlStopSplitDropData").toList().size(), 0);

        // Nothing left checked: success, and nothing sent.
        QCOMPARE(savedText(model), QString());
        QCOMPARE(fixture.server().requestCount(QStringLiteral("orders/*/stops/dispatch")), 2);
    }

    void aFailedMapPreparationEndsTheSave()
    {
        const QString id = fixture.order(
            { { "orderNumber", "DR-7" }, { "status", "Assigned" }, { "truckId", fixture.truck.toUInt() } },
            { stop("Pickup", 1), stop("Delivery", 2) });
        Model model;
        QVERIFY(load(model, id));
        ComputedMap map;
        model.setWebMap(&map);
        // While the map is pending, saveModel() holds back: no signal, neither success nor
        // failure, until the map says how its preparation ended.
        map.pending = true;
        QSignalSpy saved(&model, &Model::saved);
        model.saveModel();
        QCOMPARE(saved.size(), 0);
        Q_EMIT map.savePreparationFinished(false);
        // No waiting here: the failure reaches saved inside the emit itself.
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.first().first().toString(), QStringLiteral("Routes are not ready to be saved."));
        // Ready after all: the save starts again from the event loop.
        map.pending = false;
        Q_EMIT map.savePreparationFinished(true);
        QCOMPARE(saved.size(), 1);
        QVERIFY(saved.wait(10000));
        // The restarted save got past the preparation and failed at the next hurdle, since this
        // map was given no miles.
        QCOMPARE(saved.last().first().toString(),
            QStringLiteral("Can't receive movement distance, please check your location address"));
    }

    // No map is set, and still the save succeeds instead of reporting it missing: with no rows
    // there is nothing to send.
    void anEmptyListSavesNothing()
    {
        const QString id = fixture.order(
            { { "orderNumber", "DR-8" }, { "status", "Assigned" }, { "truckId", fixture.truck.toUInt() } },
            {});
        Model model;
        QVERIFY(load(model, id));
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(savedText(model), QString());
        QCOMPARE(fixture.server().requestCount(QStringLiteral("orders/*/stops/dispatch")), 0);
    }
    void aSplitDropSendsItsLtlPayUnits()
    {
        const QString id = fixture.order(
            { { "orderNumber", "DR-9" }, { "status", "Assigned" }, { "truckId", fixture.truck.toUInt() } },
            { stop("Pickup", 1), stop("SplitDrop", 2) });
        // Three orders tied to the general one through generalOrderId, with no stops of their own.
        // They have to exist before the load for the split drop to list them.
        QStringList ltl;
        for (int pay : { 100, 200, 300 })
            ltl.append(fixture.order({ { "orderNumber", QStringLiteral("DR-9-%1").arg(pay) },
                                         { "generalOrderId", id.toUInt() }, { "payUnit", pay } },
                {}));
        const QStringList ids = fixture.stopIds(id);
        QCOMPARE(ids.size(), 2);
        Model model;
        QVERIFY(load(model, id));
        QCOMPARE(model.data(model.index(1), Model::PointTypeRole).toInt(), int(Model::SplitDrop));
        // The pay unit model hangs on the split drop; the pickup gives a null object.
        QVERIFY(model.data(model.index(0), Model::OrderLTLPayUnitModelRole).value<QObject *>() == nullptr);
        auto *units = qobject_cast<QAbstractListModel *>(
            model.data(model.index(1), Model::OrderLTLPayUnitModelRole).value<QObject *>());
        QVERIFY(units);
        QCOMPARE(units->rowCount(), 3);
        // In this inner model the first user role is the LTL order's id and the second its pay
        // unit.
        QCOMPARE(units->data(units->index(0), Qt::UserRole + 1).toString(), ltl.at(0));
        QCOMPARE(units->data(units->index(2), Qt::UserRole + 2).toDouble(), 300.0);
        // Changes 200 to 150 in the inner model only. Nothing is sent until the dispatch save
        // collects the values.
        QVERIFY(units->setData(units->index(1), 150.0, Qt::UserRole + 2));

        ComputedMap map;
        model.setWebMap(&map);
        map.setComputed(Model::Editable, computed({ yard, dock, lot }, { 240, 130 }));
        map.announce();
        QVERIFY(model.setData(model.index(1), true, Model::CheckedRole));
        QCOMPARE(savedText(model), QString());
        const QVariantList body = lastDispatchBody();
        QCOMPARE(body.size(), 2);
        const QVariantList entries = body.at(1).toMap().value("ltlStopSplitDropData").toList();
        QCOMPARE(entries.size(), 3);
        // The entries keep the order of the LTL orders. Each names the split drop's stop and the
        // general order, so the server can tell where the pay belongs.
        for (int i = 0; i < 3; ++i) {
            const QVariantMap entry = entries.at(i).toMap();
            QCOMPARE(entry.value("ltlOrderId").toString(), ltl.at(i));
            QCOMPARE(entry.value("dropRate").toDouble(), 0.0);
            QCOMPARE(entry.value("generalStopId").toString(), ids.at(1));
            QCOMPARE(entry.value("orderId").toString(), id);
        }
        QCOMPARE(entries.at(1).toMap().value("dropPayUnit").toDouble(), 150.0);
        // The split drop's pay reaches the LTL order.
        QCOMPARE(fixture.server()
                     .record(fixture.session().tenant(), QStringLiteral("orders"), ltl.at(1).toLongLong())
                     .value("payUnit")
                     .toDouble(),
            150.0);
    }
};

// The class with Q_OBJECT lives in this source file, so its moc output has to be included below it
// to link.
QTEST_MAIN(TestDispatchRoutes)
#include "tst_dispatchroutes.moc"
