/*
 * Feeds hand-written JSON answers straight into the two route handlers and reads the figures they
 * leave in their fields, with no request or page involved. Both handlers keep distances from stop
 * to stop apart from the individual legs, so a via point joins two legs into one distance. In the
 * coordinates a via point has altitude 0 and a stop has NaN, and the tests use that mark to tell
 * them apart.
 */
#include "models/maps/GoogleRouteHandler.h"
#include "models/maps/TrimbleRouteHandler.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {

// Malformed text gives an empty object and no error, so a typing slip in a literal shows up later
// as a wrong figure.
QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// The end lies one degree beyond the start on both axes, so that legs can be chained: one from
// (40, -90) ends at (41, -89), where the next one starts.
QJsonObject computeLeg(double metres, double lat, double lng, const char *polyline)
{
    return QJsonObject { { "distanceMeters", metres },
        { "startLocation",
            QJsonObject { { "latLng", QJsonObject { { "latitude", lat }, { "longitude", lng } } } } },
        { "endLocation",
            QJsonObject { { "latLng", QJsonObject { { "latitude", lat + 1 }, { "longitude", lng + 1 } } } } },
        { "polyline", QJsonObject { { "encodedPolyline", polyline } } } };
}

} // namespace

// Routing answers into route figures: Google's two forms, Trimble's reports.
class TestRouteHandlers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void googleComputeRoute_data()
    {
        QTest::addColumn<QList<bool>>("flags");
        QTest::addColumn<QList<double>>("pointsDistance");
        QTest::addColumn<int>("passThrough"); // index of the coordinate with altitude 0, -1 for none
        // 10000 metres are 10 km, or about 6.2137 miles.
        const double leg = 10000 / 1000.0 * 0.62137119224;
        // Flag i describes the end of leg i. Leg 0 ends at a stop and gives one distance; leg 1
        // ends at a via point, so its miles are carried into leg 2 and give two legs' worth. That
        // via point is coordinate 2, because coordinate 0 is the start of the route.
        QTest::newRow("true, false, true")
            << QList<bool> { true, false, true } << QList<double> { leg, 2 * leg } << 2;
        // Legs beyond the end of the flags count as ending at stops, so three legs give three
        // distances.
        QTest::newRow("flags too short") << QList<bool> { true } << QList<double> { leg, leg, leg } << -1;
    }

    void googleComputeRoute()
    {
        QFETCH(QList<bool>, flags);
        QFETCH(QList<double>, pointsDistance);
        QFETCH(int, passThrough);
        const QJsonObject route { { "legs",
            QJsonArray { computeLeg(10000, 40, -90, "a"), computeLeg(10000, 41, -89, "b"),
                computeLeg(10000, 42, -88, "c") } } };
        GoogleRouteHandler handler;
        handler.handleComputeRoute(route, flags);
        QCOMPARE(handler.pointsDistance.size(), pointsDistance.size());
        for (qsizetype i = 0; i < pointsDistance.size(); ++i)
            QVERIFY(qFuzzyCompare(handler.pointsDistance.at(i), pointsDistance.at(i)));
        // The total covers all three legs whatever the flags say, about 18.64 miles.
        QVERIFY(qFuzzyCompare(handler.distance, 3 * 6.2137119224));
        QCOMPARE(handler.coordinates.size(), 4);
        // With passThrough at -1 no index matches, so every altitude has to be NaN.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(qIsNaN(handler.coordinates.at(i).altitude()), i != passThrough);
        QCOMPARE(handler.polylines, (QList<QString> { "a", "b", "c" }));
    }

    // The first leg has no end_waypoint and closes a distance of 6.2137 miles. The second says
    // false, so its end becomes a via point and its 5000 metres close no distance. It also lacks a
    // polyline, which leaves an empty string so that the list keeps one entry per leg.
    void googleDirectionsLegWithoutEndWaypointEndsAtAStop()
    {
        GoogleRouteHandler handler;
        handler.handleRoutes(
            parse("{\"legs\":[{\"distance\":{\"value\":10000},\"start_location\":{\"lat\":1,\"lng\":2},\n"
                  "            "
                  "\"end_location\":{\"lat\":3,\"lng\":4},\"polyline\":{\"points\":\"p\"}},{\"distance\":{"
                  "\"value\":5000},\n"
                  "            \"end_waypoint\":false,\"end_location\":{\"lat\":5,\"lng\":6}}]}"));
        QCOMPARE(handler.pointsDistance.size(), 1);
        QVERIFY(qFuzzyCompare(handler.pointsDistance.first(), 6.2137119224));
        QCOMPARE(handler.coordinates.size(), 3);
        QCOMPARE(handler.coordinates.at(2).altitude(), 0.0);
        QCOMPARE(handler.polylines, (QList<QString> { "p", "" }));
    }

    void trimbleReports_data()
    {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<QList<double>>("pointsDistance");
        QTest::addColumn<QList<double>>("legMiles");
        QTest::addColumn<int>("coordinates");
        QTest::addColumn<double>("tollCost");
        // The middle point is no waypoint, so the legs of 10 and 5 miles add up to one distance of
        // 15 while both leg figures are kept.
        QTest::newRow("stop, via, stop") << QByteArray(
            "{\"_stopPoints\":[{\"lat\":1,\"lon\":1,\"waypoint\":true},{\"lat\":2,\"lon\":2,\"waypoint\":"
            "false},\n"
            "                {\"lat\":3,\"lon\":3,\"waypoint\":true}],\"_routePolylineDistances\":[10,5]}")
                                         << QList<double> { 15 } << QList<double> { 10, 5 } << 3 << 0.0;
        // This form gives miles as strings and has no points. The opening line of 0 makes no leg,
        // so three lines give two legs and no coordinates.
        QTest::newRow("mileage lines")
            << QByteArray(
                   "{\"MileageReportLines\":[{\"LMiles\":\"0\"},{\"LMiles\":\"12.5\"},{\"LMiles\":\"7.5\"}]}")
            << QList<double> { 12.5, 7.5 } << QList<double> { 12.5, 7.5 } << 0 << 0.0;
        // The costs 4.5 and 3 must add up to 7.5 even though the second leg's toll distance is not
        // a number.
        QTest::newRow("tolls summed") << QByteArray(
            "{\"_stopPoints\":[{\"lat\":1,\"lon\":1,\"waypoint\":true},{\"lat\":2,\"lon\":2,\"waypoint\":"
            "true},\n"
            "                {\"lat\":3,\"lon\":3,\"waypoint\":true}],\"_routePolylineDistances\":[1,2],\n"
            "                "
            "\"_legMetrics\":[{\"tollCost\":4.5,\"tollDistance\":3},{\"tollCost\":3,\"tollDistance\":\"x\"}]"
            "}") << QList<double> { 1, 2 }
                                      << QList<double> { 1, 2 } << 3 << 7.5;
    }

    void trimbleReports()
    {
        QFETCH(QByteArray, report);
        QFETCH(QList<double>, pointsDistance);
        QFETCH(QList<double>, legMiles);
        QFETCH(int, coordinates);
        QFETCH(double, tollCost);
        TrimbleRouteHandler handler;
        handler.handleRoutes(QJsonDocument::fromJson(report).object());
        QCOMPARE(handler.pointsDistance, pointsDistance);
        QCOMPARE(handler.polylineDistances, legMiles);
        QCOMPARE(handler.coordinates.size(), coordinates);
        QCOMPARE(handler.tollCost, tollCost);
        double sum = 0;
        for (double miles : pointsDistance)
            sum += miles;
        QCOMPARE(handler.distance, sum);
        // The mileage report leaves the coordinates empty, so indexing them needs this guard.
        if (coordinates == 3) {
            QVERIFY(qIsNaN(handler.coordinates.at(0).altitude()));
            // The word false occurs in a report only as the waypoint flag of the middle point, so
            // finding it means a via point is expected. A new row with three points has to keep to
            // that.
            QCOMPARE(!qIsNaN(handler.coordinates.at(1).altitude()), report.contains("false"));
        }
    }

    // Without leg metrics the tolls must read as zero, and the polylines are still taken over.
    void trimbleLockedReportHasNoMetrics()
    {
        TrimbleRouteHandler handler;
        handler.handleRoutes(parse("{\"_routePolylineDistances\":[4],\"_routePolylines\":[\"q\"]}"));
        QVERIFY(handler.legMetrics.isEmpty());
        QCOMPARE(handler.tollCost, 0.0);
        QCOMPARE(handler.tollDistance, 0.0);
        QCOMPARE(handler.polylines, QList<QString> { "q" });
    }
};

// The handlers are called directly and draw nothing, so a core application is enough.
QTEST_GUILESS_MAIN(TestRouteHandlers)
#include "tst_routehandlers.moc"
