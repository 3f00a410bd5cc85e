/*
 * Stores movements with hand-built routes on a local server, loads them into
 * MovementLocationsListModel and checks their locked and editable parts, row distances and edit
 * rights. A route is stored either as one flat list of points or as a locked list plus waypoints
 * with legs; with neither, it is built from the order's stops. MovementWaypointsListModel is laid
 * over the loaded model and shows the miles at the stop where they begin, not where they end. The
 * tests share the places and orders stored by initTestCase, so that must succeed first.
 */
#include "application/Application.h"
#include "common/SessionTestCase.h"
#include "models/orders/OrderLegsFixture.h"
#include "models/planning/MovementLocationsListModel.h"
#include "models/planning/MovementWaypointsListModel.h"
#include "models/users/UserModel.h"
#include "tools/rights/RightsChecker.h"

#include <QGeoAddress>
#include <QGeoLocation>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace OrderLegsFixture;

namespace {

// Degrees of latitude per metre, for points a few metres apart.
constexpr double degreesPerMetre = 1.0 / 111320.0;

// Builds one point for waypointRows or routeLocked. The distance and polyline belong to the leg
// that ends at this point. The separate waypoints list uses the keys lat and lng instead, so these
// maps do not fit there.
QVariantMap pointAt(double lat, double lon, bool waypoint, double distance = 0, bool locked = false,
    const QString &polyline = QString())
{
    return { { "latitude", lat }, { "longitude", lon }, { "waypoint", waypoint }, { "distance", distance },
        { "locked", locked }, { "polyline", polyline } };
}

// The points within each test differ in latitude, so this list is enough to show which points a
// route holds and in what order.
QList<double> latitudes(const QList<MovementWaypoint> &points)
{
    QList<double> list;
    for (const MovementWaypoint &p : points)
        list.append(p.location.coordinate().latitude());
    return list;
}

} // namespace

// The route of one movement against the local service: who may change it,
// the locked and editable routes from both stored forms, their junction,
// the stop rows with their distances and the stop list over them.
class TestMovementLocationsListModel : public SessionTestCase
{
    Q_OBJECT

    QString completed, assigned;
    QStringList places; // Gary, Toledo, Akron (with coordinates), Nowhere (without)

    // Watches only locationsChanged, so a load that fails looks the same as one that takes longer
    // than 10 seconds: both return false. With refresh set, the stored editable path is dropped
    // and its stops are kept.
    static bool load(MovementLocationsListModel &model, const QString &order, const QString &movement,
        bool refresh = false)
    {
        QSignalSpy changed(&model, &MovementLocationsListModel::locationsChanged);
        model.load(order, movement, refresh);
        return changed.wait(10000);
    }

    // Returns the id of the new movement, or an empty string if none was stored.
    QString movement(const QString &order, const QVariantMap &fields)
    {
        // A movement as dispatch and the map leave it: its route and places are the service's.
        const QStringList ids = storeAsService("orders/" + order + "/movements", { fields });
        return ids.value(0);
    }

    // The numbers in stopPlaces are indexes into places, and their order becomes the order of the
    // stops. An empty string means that some step failed, so a half-built order is never handed to
    // a test.
    QString orderWithStops(const QString &status, const QList<int> &stopPlaces)
    {
        // A Completed order takes no new stops: it gets them while delivered,
        // then is invoiced and completed.
        const bool complete = status == QLatin1String("Completed");
        // Stored in its status as the order's operations leave it.
        const QString order = QString::number(add(
            "orders", { { "orderNumber", "MR-" + status }, { "status", complete ? "Delivered" : status } }));
        QVariantList stops;
        for (int i = 0; i < stopPlaces.size(); ++i)
            stops.append(
                QVariantMap { { "priority", i + 1 }, { "locationId", places[stopPlaces[i]].toUInt() } });
        // Fewer ids than stops means that only part of the list was stored, and that counts as
        // failure.
        if (seed("orders/" + order + "/stops", stops).size() != stops.size())
            return {};
        // The invoice comes first; if it fails, && skips the completion.
        if (complete
            && !(act("orders/" + order + "/invoice", { { "date", "2026-03-06" } })
                && act("orders/" + order + "/complete")))
            return {};
        return order;
    }

private Q_SLOTS:
    void initTestCase()
    {
        SessionTestCase::initTestCase();
        Application::registerQmlTypes();
        // The order of this list fixes the indexes used by orderWithStops: 0 is Gary, 1 Toledo, 2
        // Akron and 3 the place without coordinates.
        places = seed("locations",
            { QVariantMap { { "name", "Gary Yard" }, { "city", "Gary" }, { "state", "IN" },
                  { "latitude", 41.58 }, { "longitude", -87.33 } },
                QVariantMap { { "name", "Toledo Dock" }, { "city", "Toledo" }, { "state", "OH" },
                    { "latitude", 41.6528 }, { "longitude", -83.5379 } },
                QVariantMap { { "name", "Akron Lot" }, { "city", "Akron" }, { "state", "OH" },
                    { "latitude", 41.08 }, { "longitude", -81.52 } },
                QVariantMap { { "name", "Nowhere" }, { "city", "Nowhere" } } });
        QCOMPARE(places.size(), 4);
        completed = orderWithStops("Completed", { 0, 1, 2 });
        assigned = orderWithStops("Assigned", { 0, 1, 2 });
        QVERIFY(!completed.isEmpty() && !assigned.isEmpty());
    }

    // Runs after every test and every data row. The rights object is a singleton, so a Dispatcher
    // set by routeEditable would otherwise carry over into the next test.
    void cleanup() { RightsChecker::getInstance()->setUserType(UserModel::Administrator); }

    // The rows spell out the rule: an open order is editable, a completed one only if it has no
    // distance yet or the user is an administrator, and a general order id blocks a completed
    // order even for an administrator. A distance of 0.0005 still counts as none.
    void routeEditable_data()
    {
        QTest::addColumn<bool>("completedOrder");
        QTest::addColumn<bool>("administrator");
        QTest::addColumn<double>("distance");
        QTest::addColumn<int>("generalOrderId");
        QTest::addColumn<bool>("editable");
        QTest::newRow("completed, no distance") << true << false << 0.0005 << 0 << true;
        QTest::newRow("completed, no distance, general order") << true << false << 0.0005 << 12 << false;
        QTest::newRow("completed with miles") << true << false << 12.0 << 0 << false;
        QTest::newRow("completed with miles, administrator") << true << true << 12.0 << 0 << true;
        QTest::newRow("administrator, general order") << true << true << 12.0 << 7 << false;
        QTest::newRow("open order") << false << false << 12.0 << 0 << true;
    }

    void routeEditable()
    {
        QFETCH(bool, completedOrder);
        QFETCH(bool, administrator);
        QFETCH(double, distance);
        QFETCH(int, generalOrderId);
        // The role is set before the model is created, so the model meets no other role at any
        // point of the load.
        RightsChecker::getInstance()->setUserType(
            administrator ? UserModel::Administrator : UserModel::Dispatcher);
        const QString order = completedOrder ? completed : assigned;
        const QString id
            = movement(order, { { "distance", distance }, { "generalOrderId", generalOrderId } });
        MovementLocationsListModel model;
        QVERIFY(load(model, order, id));
        // QTEST compares with the named column of the current data row.
        QTEST(model.routeEditable(), "editable");
        // The route comes from the three stops, so it may be saved when editable.
        QCOMPARE(model.hasEditableRoute(), true);
        QTEST(model.saveEnabled(), "editable");
    }

    // The locked mark belongs to the leg that ends at a point. The second and third points are
    // marked, so the locked route runs from Gary to Toledo, and the rest is editable.
    void flatRows()
    {
        const QString id = movement(assigned,
            { { "waypointRows",
                QVariantList { pointAt(41.58, -87.33, true, 0, false, "a"),
                    pointAt(41.6, -86.0, false, 70, true, "b"),
                    pointAt(41.6528, -83.5379, true, 140, true, "c"),
                    pointAt(41.3, -82.4, false, 60, false, "d"),
                    pointAt(41.08, -81.52, true, 60, false, "e") } } });
        MovementLocationsListModel model;
        QVERIFY(load(model, assigned, id));
        const QList<MovementWaypoint> locked = model.routeWaypoints(true);
        const QList<MovementWaypoint> editable = model.routeWaypoints(false);
        QCOMPARE(latitudes(locked), (QList<double> { 41.58, 41.6, 41.6528 }));
        // Toledo closes the locked route and also opens the editable one, so it stands in both
        // lists.
        QCOMPARE(latitudes(editable), (QList<double> { 41.6528, 41.3, 41.08 }));
        // No leg leads to the start of a route, so its distance and polyline are cleared. Toledo's
        // 140 miles and its line "c" therefore stay with the locked route only.
        for (const MovementWaypoint &start : { locked.first(), editable.first() }) {
            QCOMPARE(start.distance, 0.0);
            QCOMPARE(start.polyline, QString());
        }
        QCOMPARE(locked.at(2).polyline, QStringLiteral("c"));
        QCOMPARE(editable.at(2).distance, 60.0);
        // The shared point appears once here: 3 locked and 3 editable points make 5, not 6.
        QCOMPARE(latitudes(model.allRouteWaypoints()), (QList<double> { 41.58, 41.6, 41.6528, 41.3, 41.08 }));
        QVERIFY(model.hasLockedRoute());
        QVERIFY(model.hasEditableRoute());
        QVERIFY(!model.locked());
        // 70 + 140 = 210 locked miles; the editable part below has 60 + 60 = 120.
        QCOMPARE(model.lockedDistance(), 210.0);
        QCOMPARE(model.editableStoredDistance(), 120.0);
        // A via point passes, a stop stops: only via points carry an altitude.
        QCOMPARE(locked.at(1).location.coordinate().altitude(), 0.0);
        // A QGeoCoordinate made without an altitude reports NaN, which is how a stop is told from
        // a via point.
        QVERIFY(std::isnan(locked.at(2).location.coordinate().altitude()));
        // Rows: stop, via, stop, via, stop, each with the leg that ends there.
        QCOMPARE(model.rowCount(), 5);
        QList<double> rowDistances;
        for (int row = 0; row < model.rowCount(); ++row)
            rowDistances.append(
                model.data(model.index(row), MovementLocationsListModel::DistanceRole).toDouble());
        QCOMPARE(rowDistances, (QList<double> { 0, 70, 140, 60, 60 }));
        QCOMPARE(
            model.data(model.index(0), ListMenuItemsModel::TextRole).toString(), QStringLiteral("Gary Yard"));
        // The proxy: the stops, each with the miles to the next one.
        MovementWaypointsListModel stops;
        stops.setSourceModel(&model);
        QCOMPARE(stops.rowCount(), 3);
        QList<double> toNext;
        for (int row = 0; row < stops.rowCount(); ++row)
            toNext.append(
                stops.data(stops.index(row, 0), MovementLocationsListModel::DistanceRole).toDouble());
        // The via rows are gone and their miles are added up: Gary shows 70 + 140, Toledo 60 + 60,
        // and the last stop has nothing ahead of it.
        QCOMPARE(toNext, (QList<double> { 210, 120, 0 }));
        QCOMPARE(stops.roleNames().value(MovementLocationsListModel::DistanceRole), QByteArray("distance"));
    }

    void flatRowsWithoutLockedMarks()
    {
        QVariantMap a = pointAt(41.58, -87.33, true);
        QVariantMap b = pointAt(41.6528, -83.5379, true, 210);
        // The key is removed altogether, since pointAt would store it as false. A missing mark
        // counts as not locked, so the whole route is editable.
        a.remove("locked");
        b.remove("locked");
        const QString id = movement(assigned, { { "waypointRows", QVariantList { a, b } } });
        MovementLocationsListModel model;
        QVERIFY(load(model, assigned, id));
        QCOMPARE(model.routeWaypoints(false).size(), 2);
        QVERIFY(model.routeWaypoints(true).isEmpty());
        // The id of the locked route is the movement's id plus 2147483648, and it is available
        // even when no locked part exists.
        QCOMPARE(model.lockedRouteId(), id.toUInt() + 2147483648u);
    }

    void junction_data()
    {
        QTest::addColumn<double>("metres");
        QTest::addColumn<int>("editablePoints");
        QTest::addColumn<int>("allPoints");
        // At 0.5 m the two ends are treated as one point, giving 2 editable points and 2 + 2 - 1 =
        // 3 in all. At 5 m the locked end is put in front of the editable route, giving 3, and 4
        // in all.
        QTest::newRow("0.5 m apart: one place") << 0.5 << 2 << 3;
        QTest::newRow("5 m apart: the locked end opens the editable route") << 5.0 << 3 << 4;
    }

    void junction()
    {
        QFETCH(double, metres);
        // Moves the first editable point north of the locked end by the given metres; 5 m is about
        // 0.000045 degrees.
        const double joint = 41.6528 + metres * degreesPerMetre;
        const QString id = movement(assigned,
            { { "routeLocked",
                  QVariantList { pointAt(41.58, -87.33, true), pointAt(41.6528, -83.5379, true, 210) } },
                { "waypoints",
                    QVariantList {
                        QVariantMap { { "lat", joint }, { "lng", -83.5379 }, { "waypoint", true } },
                        QVariantMap { { "lat", 41.08 }, { "lng", -81.52 }, { "waypoint", true } } } },
                { "legs", QVariantList { QVariantMap { { "distance", 60.0 }, { "polyline", "x" } } } } });
        MovementLocationsListModel model;
        QVERIFY(load(model, assigned, id));
        QTEST(int(model.routeWaypoints(false).size()), "editablePoints");
        QTEST(int(model.allRouteWaypoints().size()), "allPoints");
        QCOMPARE(model.routeWaypoints(false).first().distance, 0.0);
        // 210 locked plus 60 editable miles; the gap between the two ends adds nothing, even when
        // it becomes a leg of its own.
        QCOMPARE(model.storedDistance(), 270.0);
    }

    void refreshKeepsOnlyTheStops()
    {
        const QString id = movement(assigned,
            { { "routeLocked",
                  QVariantList {
                      pointAt(41.58, -87.33, true), pointAt(41.6528, -83.5379, true, 210, false, "l") } },
                { "waypoints",
                    QVariantList {
                        QVariantMap { { "lat", 41.6528 }, { "lng", -83.5379 }, { "waypoint", true } },
                        QVariantMap { { "lat", 41.3 }, { "lng", -82.4 }, { "waypoint", false } },
                        QVariantMap { { "lat", 41.08 }, { "lng", -81.52 }, { "waypoint", true } } } },
                { "legs",
                    QVariantList { QVariantMap { { "distance", 50.0 }, { "polyline", "p" } },
                        QVariantMap { { "distance", 70.0 }, { "polyline", "q" } } } } });
        // Each entry of legs joins two neighbouring waypoints: 50 miles from Toledo to the via
        // point and 70 from there to Akron.
        MovementLocationsListModel model;
        QVERIFY(load(model, assigned, id));
        QCOMPARE(model.routePolylines(false).size(), 2);
        QCOMPARE(model.rowCount(), 4); // Gary, Toledo, the via point, Akron
        // Kept from before the refresh, to prove below that the locked part comes out unchanged.
        const QVariantList lockedLegs = model.routePolylines(true);
        QVERIFY(load(model, assigned, id, true));
        QVERIFY(model.routePolylines(false).isEmpty());
        const QVariantList stops = model.routeLocations(false);
        // Toledo and Akron remain; the via point between them is dropped together with the lines.
        QCOMPARE(stops.size(), 2);
        const QGeoLocation first = stops.first().value<QGeoLocation>();
        QCOMPARE(first.coordinate().latitude(), 41.6528);
        // The address text opens with the name of the stored location on a line of its own, so the
        // point was tied to its place and not just to coordinates.
        QVERIFY2(first.address().text().startsWith(QStringLiteral("Toledo Dock\n")),
            qPrintable(first.address().text()));
        // Akron keeps the 70 miles of its own leg; the 50 miles up to the dropped via point are
        // not added to it.
        QCOMPARE(model.routeWaypoints(false).last().distance, 70.0);
        QCOMPARE(model.routePolylines(true), lockedLegs);
        QCOMPARE(lockedLegs.value(0).toMap().value("polyline").toString(), QStringLiteral("l"));
    }

    void lockedRouteId_data()
    {
        QTest::addColumn<QString>("movementId");
        QTest::addColumn<uint>("routeId");
        // 1234 gives 2147484882. Text that is not wholly a number converts to 0, so "12a" leaves
        // just the offset.
        QTest::newRow("number") << "1234" << 1234u + 2147483648u;
        QTest::newRow("not a number") << "12a" << 2147483648u;
    }

    void lockedRouteId()
    {
        QFETCH(QString, movementId);
        MovementLocationsListModel model;
        QSignalSpy failed(&model, &MovementLocationsListModel::loadFailed);
        model.load(assigned, movementId, false);
        // Read before any waiting, so the id must be set by load() itself and not by the answer.
        QTEST(model.lockedRouteId(), "routeId");
        QVERIFY(failed.wait(10000)); // no such movement: nothing else is loaded
        QCOMPARE(model.rowCount(), 0);
    }

    void routeFromTheStops()
    {
        // No points are stored with this movement, only totals, so the route has to come from the
        // order's three stops.
        const QString id = movement(assigned, { { "distance", 250.0 }, { "tollDistance", 12.0 } });
        MovementLocationsListModel model;
        QVERIFY(load(model, assigned, id));
        QCOMPARE(model.rowCount(), 3);
        QList<double> rows;
        for (int row = 0; row < 3; ++row)
            rows.append(model.data(model.index(row), MovementLocationsListModel::DistanceRole).toDouble());
        // The single stored total cannot be split between the legs, so all 250 miles sit on the
        // last row.
        QCOMPARE(rows, (QList<double> { 0, 0, 250 }));
        QCOMPARE(model.editableStoredDistance(), 250.0);
        QCOMPARE(model.editableStoredTollDistance(), 12.0); // taken from the movement
        MovementWaypointsListModel stops;
        stops.setSourceModel(&model);
        QList<double> toNext;
        for (int row = 0; row < stops.rowCount(); ++row)
            toNext.append(
                stops.data(stops.index(row, 0), MovementLocationsListModel::DistanceRole).toDouble());
        // The proxy moves the 250 miles one stop back, to Toledo, where that leg begins.
        QCOMPARE(toNext, (QList<double> { 0, 250, 0 }));

        // The map's leg distances: one per stop after the first, or nothing changes.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Three stops make two legs, so a list of one or three distances is ignored as a whole: no
        // signal, and the old 250 remains.
        model.setEditablePointsDistance({ 100 });
        model.setEditablePointsDistance({ 100, 120, 30 });
        QCOMPARE(changed.size(), 0);
        QCOMPARE(model.data(model.index(2), MovementLocationsListModel::DistanceRole).toDouble(), 250.0);
        model.setEditablePointsDistance({ 100, 150 });
        // Both rows are reported in one signal that names only the distance role, so views need
        // not refresh anything else.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(2).value<QList<int>>(),
            QList<int> { MovementLocationsListModel::DistanceRole });
        QCOMPARE(model.data(model.index(1), MovementLocationsListModel::DistanceRole).toDouble(), 100.0);
        // Toledo shows 150, the leg that starts there; the proxy follows the new source values
        // without being set up again.
        QCOMPARE(stops.data(stops.index(1, 0), MovementLocationsListModel::DistanceRole).toDouble(), 150.0);
    }

    void aStopWithoutCoordinatesStillHasItsRow()
    {
        // Gary, Nowhere and Toledo, with the place that has no coordinates in the middle.
        const QString order = orderWithStops("Assigned", { 0, 3, 1 });
        const QString id = movement(order, { { "distance", 210.0 } });
        MovementLocationsListModel model;
        QVERIFY(load(model, order, id));
        QCOMPARE(model.rowCount(), 3);
        // Only the two places with coordinates can be route points, so rows and route points no
        // longer pair up by position.
        QCOMPARE(model.routeWaypoints(false).size(), 2);
        QCOMPARE(
            model.data(model.index(1), ListMenuItemsModel::TextRole).toString(), QStringLiteral("Nowhere"));
        // Three rows for two route points: the last row keeps its own distance.
        QCOMPARE(model.data(model.index(2), MovementLocationsListModel::DistanceRole).toDouble(), 0.0);
    }
};

QTEST_MAIN(TestMovementLocationsListModel)
#include "tst_movementlocationslistmodel.moc"
