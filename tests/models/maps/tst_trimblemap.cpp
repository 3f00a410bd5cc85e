/*
 * Runs the map page in a web engine against the fixture's local server and compares what the model
 * keeps with what the report service says for the same points. One fixture and one model serve
 * every test, so the page, the armed faults and the request log are cleared before each. Places go
 * in through the model, the page calculates, and the results come back through the model's
 * signals. The tests cover a full route with a dragged via point, a failed report that stops a
 * save, and marker popups.
 */
#include "GeoStops.h"
#include "MapViewFixture.h"
#include "application/UiModules.h"
#include "models/maps/TrimbleWebMapModel.h"

#include <QApplication>
#include <QGeoAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

namespace {

// The limit holds for each wait on its own, not for a test as a whole.
constexpr int waitMs = 30000;

} // namespace

// The Trimble map end to end: the page computes the route through the local
// map services, one state report per segment, and the model keeps each
// leg's tolls and miles per state.
class TestTrimbleMap : public QObject
{
    Q_OBJECT

private:
    MapViewFixture fixture;
    // Obtained from the fixture in initTestCase and not deleted here; null until then.
    TrimbleWebMapModel *model = nullptr;

    // The wait counts only signals that arrive while it runs, so this suits routes, which finish
    // later. A calculation that finishes inside the call itself would time out here, which is why
    // the marker test calls calc() and checks its spy directly.
    bool calculate()
    {
        QSignalSpy finished(model, &WebMapModel::finished);
        fixture.call("calculate");
        return finished.wait(waitMs);
    }

    // What the service reports for the segment from a to b.
    QVariantMap serviceReport(const QGeoCoordinate &a, const QGeoCoordinate &b)
    {
        // Seventeen significant digits carry a double through text unchanged, so the service is
        // asked about exactly the points the model holds.
        const auto coords = [](const QGeoCoordinate &c) {
            return QJsonObject { { "Coords",
                QJsonObject { { "Lat", QString::number(c.latitude(), 'g', 17) },
                    { "Lon", QString::number(c.longitude(), 'g', 17) } } } };
        };
        // RoutingType 1 equals the model's routing type checked in initTestCase. The options have
        // to match the map's, or the service may report another road and the comparison fails.
        const QJsonObject body { { "ReportRoutes",
            QJsonArray { QJsonObject { { "Stops", QJsonArray { coords(a), coords(b) } },
                { "ReportingOptions", QJsonObject { { "reportFmt", "JSON" } } },
                { "Options", QJsonObject { { "RoutingType", 1 }, { "TollRoads", 3 } } } } } } };
        QNetworkAccessManager manager;
        QNetworkRequest request(QUrl(fixture.server().hostUrl() + QStringLiteral("/mapservices/report")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        request.setRawHeader("X-Map-Key", "demo-map-key");
        QNetworkReply *reply = manager.post(request, QJsonDocument(body).toJson());
        QSignalSpy done(reply, &QNetworkReply::finished);
        done.wait(waitMs);
        // Deletion waits for the event loop, so the reply can still be read below.
        reply->deleteLater();
        const QJsonArray lines
            = QJsonDocument::fromJson(reply->readAll()).array().first()["StateReportLines"].toArray();
        QVariantMap states;
        QVariantMap total;
        // The TOTAL line supplies the tolls, with Toll as the distance and Tolls as the cost. The
        // US line is skipped, or it would count as one more state. All figures come as strings,
        // hence the detour through toString().
        for (const QJsonValue &line : lines) {
            const QString code = line["StCntry"].toString();
            if (code == QLatin1String("TOTAL"))
                total = QVariantMap { { "tollDistance", line["Toll"].toString().toDouble() },
                    { "tollCost", line["Tolls"].toString().toDouble() } };
            else if (code != QLatin1String("US"))
                states.insert(code, line["Total"].toString().toDouble());
        }
        // The keys are the ones the model uses in its legs, so the caller can compare the two maps
        // name by name.
        total.insert("milesPerState", states);
        return total;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(fixture.start(DemoAccounts::blueCanyonDispatcher), qPrintable(fixture.error()));
        model = qobject_cast<TrimbleWebMapModel *>(fixture.model());
        QVERIFY(model);
        // serviceReport() sends this same value, so a changed demo account is noticed here and not
        // as odd mileage later.
        QCOMPARE(model->routingType, 1u); // Shortest
        QVERIFY(model->showTollInfo);
    }

    // Runs before each test function. A leftover fault would break the next calculation, and old
    // log entries would spoil the check that no order request was sent.
    void init()
    {
        fixture.server().clearFaults();
        fixture.server().clearRequestLog();
        fixture.call("clear", { 0 });
    }

    void legsCarryTheServiceTollsAndStateMiles()
    {
        // The last argument is the route number under which route(1) finds these places later. The
        // middle place has only a name, so its coordinate must come from geocoding.
        model->addLocation(stop(41.58, -87.70, QStringLiteral("Chicago South Terminal")), 1);
        model->addLocation(addressOnly(QStringLiteral("Toledo Port Warehouse")), 1);
        model->addLocation(stop(40.2732, -76.8867, QStringLiteral("Harrisburg Distribution Center")), 1);
        QSignalSpy errors(model, &WebMapModel::error);
        QVERIFY(calculate());
        // The condition in the message keeps first() away from an empty list, since the message
        // may be evaluated even when the check passes.
        QVERIFY2(errors.isEmpty(), errors.isEmpty() ? "" : qPrintable(errors.first().first().toString()));

        const RouteRecord route = model->route(1);
        QCOMPARE(route.locations.size(), 3);
        QVERIFY(qAbs(route.locations.at(1).coordinate().latitude() - 41.6528) < 1e-4); // geocoded by name
        QCOMPARE(route.legs.size(), 2);
        QCOMPARE(route.polylines.size(), 2);
        QStringList tollStates;
        double tolls = 0;
        // Leg i runs from location i to location i + 1, so three places give two legs. Asking the
        // service about the geocoded coordinate, not the name, keeps both sides on the same
        // points.
        for (int leg = 0; leg < 2; ++leg) {
            const QVariantMap metrics = route.legs.at(leg).toMap();
            const QVariantMap expected = serviceReport(
                route.locations.at(leg).coordinate(), route.locations.at(leg + 1).coordinate());
            const QVariantMap states = metrics.value("milesPerState").toMap();
            const QVariantMap expectedStates = expected.value("milesPerState").toMap();
            // A QVariantMap keeps its keys sorted, so the lists can be compared whatever the order
            // of the report's lines.
            QCOMPARE(states.keys(), expectedStates.keys());
            for (const QString &state : states.keys())
                QVERIFY2(
                    qAbs(states.value(state).toDouble() - expectedStates.value(state).toDouble()) < 0.002,
                    qPrintable(state));
            QVERIFY(qAbs(metrics.value("tollDistance").toDouble() - expected.value("tollDistance").toDouble())
                < 0.002);
            QVERIFY(
                qAbs(metrics.value("tollCost").toDouble() - expected.value("tollCost").toDouble()) < 0.002);
            tolls += metrics.value("tollCost").toDouble();
            tollStates << states.keys();
        }
        for (const char *state : { "IL", "IN", "OH", "PA" })
            QVERIFY2(tollStates.contains(QLatin1String(state)), state);
        // The route's toll is the sum of its legs, and the map item's own property must show the
        // same amount.
        QVERIFY(qAbs(model->tollCost(1) - tolls) < 1e-9);
        QVERIFY(model->tollDistance(1) > 0);
        QCOMPARE(route.pointsDistance.size(), 2);
        QVERIFY(qAbs(fixture.map()->property("tollCost").toDouble() - tolls) < 1e-9);

        // The saved record holds them, marked as Trimble's.
        const QVariantMap saved = model->routeSaveData(1);
        QCOMPARE(saved.value("calculatedBy").toString(), QStringLiteral("trimble"));
        QCOMPARE(saved.value("legs").toList().size(), 2);

        // Dragging the line of leg 0 adds a via point; only it gets a handle,
        // the stops cannot be dragged.
        QCOMPARE(
            fixture.evaluate(QStringLiteral("routingLayer.addViaPoint(1, 0, {lat: 41.3, lng: -85.6}); true")),
            QVariant(true));
        // The new leg comes from a recalculation that runs in the page, so the count is polled
        // until it goes from 2 to 3.
        QTRY_COMPARE_WITH_TIMEOUT(model->route(1).legs.size(), 3, waitMs);
        const RouteRecord dragged = model->route(1);
        // Three stops and one via point make four locations and three legs, but still two
        // distances. The via point sits at index 1 because it was set on leg 0, between the first
        // two stops.
        QCOMPARE(dragged.locations.size(), 4);
        QCOMPARE(dragged.locations.at(1).coordinate().altitude(), 0.0);
        QCOMPARE(dragged.pointsDistance.size(), 2); // still stop to stop
        QVERIFY(dragged.legs.at(1).toMap().contains("milesPerState"));
        QCOMPARE(fixture.evaluate(QStringLiteral("routingLayer.routes[1].handles.length")).toInt(), 1);
        // The legs can be there while the map is still busy, so the check on saving waits for the
        // flag to drop.
        QTRY_VERIFY_WITH_TIMEOUT(!fixture.map()->property("processing").toBool(), waitMs);
        QVERIFY(!fixture.map()->property("routeEditing").toBool());
        QVERIFY(!model->prepareForSave()); // complete: the save may go ahead
    }

    void legWithoutStateMilesHoldsTheSaveUp()
    {
        // The header lets the page's script read an answer from another origin. Without it the
        // browser would withhold the body, and the message expected below could not reach the
        // model.
        fixture.server().armFault(QStringLiteral("/mapservices/report"), 503, 1,
            { { "bodyText", "The report service is down." }, { "contentType", "text/plain" },
                { "headers", QVariantMap { { "Access-Control-Allow-Origin", "*" } } } });
        model->addLocation(stop(41.58, -87.70, QStringLiteral("Chicago South Terminal")), 2);
        model->addLocation(stop(41.6528, -83.5379, QStringLiteral("Toledo Port Warehouse")), 2);
        QSignalSpy errors(model, &WebMapModel::error);
        // A failed report does not keep the calculation from finishing: finished still arrives,
        // along with one error and a route without legs.
        QVERIFY(calculate());
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().first().toString(), QStringLiteral("The report service is down."));
        QVERIFY(model->route(2).legs.isEmpty());

        // Emptied so that first() below finds the message of the save attempt and not the report's
        // failure.
        errors.clear();
        QSignalSpy prepared(model, &WebMapModel::savePreparationFinished);
        model->saveMiles(1);
        QVERIFY(prepared.wait(waitMs));
        // False means that the preparation failed. The save ends there, and the log, empty since
        // init(), must show no order request.
        QCOMPARE(prepared.first().first().toBool(), false);
        QCOMPARE(errors.first().first().toString(),
            QStringLiteral(
                "Wait for Trimble segment reports to finish. If calculation failed, recalculate the route."));
        QCOMPARE(fixture.server().requestLog(QStringLiteral("orders/*")).size(), 0);
    }
    // The model's info is HTML already (its own text escaped once); a marker
    // without info shows its title as plain text.
    void markerPopupsShowTheInfoOnce()
    {
        // The info is escaped and its line break, CR and LF together, becomes one br element.
        // Escaping it a second time would show as &amp;amp; in the popup.
        model->addMarker(
            QStringLiteral("Truck <7>"), QStringLiteral("Fuel & go\r\n<late>"), QGeoCoordinate(41.6, -87.7));
        model->addMarker(QStringLiteral("Truck <8>"), QString(), QGeoCoordinate(41.7, -87.6));
        QSignalSpy finished(model, &WebMapModel::finished);
        model->calc();
        // No wait is needed: the signal has already been emitted when calc() returns.
        QCOMPARE(finished.size(), 1); // markers are drawn at once
        // The map sends its scripts to the page on the next turn of the
        // event loop; the test's own go straight in, so wait for the markers.
        QTRY_VERIFY_WITH_TIMEOUT(
            fixture.evaluate(QStringLiteral("'Truck <7>' in markersMap && 'Truck <8>' in markersMap"))
                .toBool(),
            waitMs);
        // Each evaluation clicks the marker again and returns the popup's markup. Reading
        // innerHTML and not the plain text is what makes the escaping visible.
        const QString popup
            = QStringLiteral("markersMap[%1].fire('click'); "
                             "openPopup.getElement().querySelector('.leaflet-popup-content').innerHTML");
        QTRY_COMPARE_WITH_TIMEOUT(fixture.evaluate(popup.arg(QStringLiteral("'Truck <7>'"))).toString(),
            QStringLiteral("Fuel &amp; go<br>&lt;late&gt;"), waitMs);
        // With no info the title takes its place, and its angle brackets must arrive escaped, not
        // as a tag.
        QTRY_COMPARE_WITH_TIMEOUT(fixture.evaluate(popup.arg(QStringLiteral("'Truck <8>'"))).toString(),
            QStringLiteral("Truck &lt;8&gt;"), waitMs);
    }
};

// The web engine is initialized before the application, and the test object comes after it because
// its fixture is built along with it.
int main(int argc, char **argv)
{
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv);
    TestTrimbleMap test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_trimblemap.moc"
