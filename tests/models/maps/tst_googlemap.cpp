/*
 * Drives the map from stops to saved miles: stops are added to the model under a movement number,
 * calculate() on the item sends them to the Routes API of the local service, and saveMiles() posts
 * the result to an order. Checks look at three places: the model's route, the properties of the
 * item, and the service's request log. The tests share one page and one model, started in
 * initTestCase, so init() has to reset both the service and the map before each test. Waiting is
 * for a signal or a polled value, limited by waitMs.
 */
#include "GeoStops.h"
#include "MapViewFixture.h"
#include "application/UiModules.h"
#include "common/QmlObject.h"
#include "models/maps/GoogleWebMapModel.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QApplication>
#include <QGeoAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

namespace {

// A limit, not a pause: waits end as soon as the signal or value is there.
constexpr int waitMs = 30000;
const QString computeRoutes = QStringLiteral("/directions/v2:computeRoutes");

// The service's miles: great-circle distance times the Practical road factor.
double serviceMiles(const QGeoCoordinate &a, const QGeoCoordinate &b)
{
    // Metres to kilometres to miles, then the factor: 100 km are 62.14 miles and count as 72.70.
    return a.distanceTo(b) / 1000 * 0.62137119224 * 1.17;
}

} // namespace

// The Google map end to end: the page in an offscreen web view, the routes
// computed by the local service's Routes API, the miles saved to an order.
class TestGoogleMap : public QObject
{
    Q_OBJECT

private:
    MapViewFixture fixture;
    GoogleWebMapModel *model = nullptr;

    // True says only that the calculation ended, not that it found a route: finished also comes
    // after an error, as serviceErrors() relies on. The signal has to arrive after the call has
    // returned, since wait() ignores earlier ones.
    bool calculate()
    {
        QSignalSpy finished(model, &WebMapModel::finished);
        fixture.call("calculate");
        return finished.wait(waitMs);
    }

    QVariantList logOf(const QString &path) { return fixture.server().requestLog(path); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(fixture.start(DemoAccounts::admin), qPrintable(fixture.error()));
        // Null when the configured provider leads to another kind of model.
        model = qobject_cast<GoogleWebMapModel *>(fixture.model());
        QVERIFY(model);
        QCOMPARE(model->mapKey, QStringLiteral("demo-map-key"));
        QVERIFY(model->avoidTolls); // Northwind avoids tolls
    }

    void init()
    {
        // A fault that a failed test left armed would otherwise hit the next one. Several tests
        // add stops under the number 1, so leftovers would lengthen their routes, and
        // serviceErrors() changes the key.
        fixture.server().clearFaults();
        fixture.server().clearRequestLog();
        model->mapKey = QStringLiteral("demo-map-key");
        fixture.call("clear", { 0 });
    }

    void threeStopsOneOfThemAnAddress()
    {
        const QGeoCoordinate chicago(41.8827, -87.6379), indianapolis(39.7710, -86.1580),
            stLouis(38.6317, -90.1928);
        // The last argument groups the stops: those added under 1 form one route, in the order of
        // adding.
        model->addLocation(stop(chicago.latitude(), chicago.longitude(), QStringLiteral("Chicago, IL")), 1);
        model->addLocation(addressOnly(QStringLiteral("Indianapolis Hub")), 1); // its ZIP places it
        model->addLocation(stop(stLouis.latitude(), stLouis.longitude()), 1);
        QVERIFY(calculate());
        QVERIFY(!fixture.map()->property("processing").toBool());

        const RouteRecord route = model->route(1);
        const double first = serviceMiles(chicago, indianapolis);
        const double second = serviceMiles(indianapolis, stLouis);
        // Three stops make two legs, each with its own distance and polyline.
        QCOMPARE(route.pointsDistance.size(), 2);
        QVERIFY2(qAbs(route.pointsDistance.at(0) - first) < 0.05,
            qPrintable(QString::number(route.pointsDistance.at(0))));
        QVERIFY(qAbs(route.pointsDistance.at(1) - second) < 0.05);
        // Twice the tolerance of one leg, as the errors of both can add up.
        QVERIFY(qAbs(route.distance - first - second) < 0.1);
        QCOMPARE(route.polylines.size(), 2);
        QVERIFY(!route.storedPolylines);
        // The address-only stop now has the place the service found; the
        // others keep theirs.
        QCOMPARE(route.locations.size(), 3);
        // 1e-4 degrees of latitude are about 11 metres.
        QVERIFY(qAbs(route.locations.at(1).coordinate().latitude() - indianapolis.latitude()) < 1e-4);
        QCOMPARE(route.locations.at(1).address().text(), QStringLiteral("Indianapolis Hub"));
        QCOMPARE(route.locations.at(0).coordinate(), chicago);
        QVERIFY(qAbs(fixture.map()->property("totalDistance").toDouble() - route.distance) < 1e-9);

        const QVariantList log = logOf(computeRoutes);
        // The three stops go out in one request, not one for each leg.
        QCOMPARE(log.size(), 1);
        const QVariantMap sent = log.first().toMap();
        const QVariantMap headers = sent.value("headers").toMap();
        QCOMPARE(headers.value("X-Goog-Api-Key").toString(), QStringLiteral("demo-map-key"));
        QCOMPARE(
            headers.value("X-Goog-FieldMask").toString(), QString::fromLatin1(GoogleWebMapModel::fieldMask));
        // Not a service call: no token, no tenant.
        QVERIFY(!headers.contains("Authorization"));
        QVERIFY(!headers.contains("X-Tenant-ID"));
        const QVariantMap body = sent.value("body").toMap();
        QCOMPARE(body.value("polylineQuality").toString(), QStringLiteral("HIGH_QUALITY"));
        QCOMPARE(body.value("travelMode").toString(), QStringLiteral("DRIVE"));
        QCOMPARE(body.value("routeModifiers").toMap().value("avoidTolls").toBool(), true);
        // The whole map is compared: an address-only stop must go out without a location.
        QCOMPARE(body.value("intermediates").toList().first().toMap(),
            (QVariantMap { { "address", "Indianapolis Hub" } }));
        // The origin has an address text as well, yet its coordinate is what is sent.
        QCOMPARE(body.value("origin")
                     .toMap()
                     .value("location")
                     .toMap()
                     .value("latLng")
                     .toMap()
                     .value("latitude")
                     .toDouble(),
            41.8827);
    }

    void serviceErrors_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("message");
        // The service's own words, not the general text of the code.
        QTest::newRow("wrong key")
            << "not-a-key"
            << "Indianapolis Hub"
            << "(PERMISSION_DENIED) The provided API key is not valid for the Routes API.";
        QTest::newRow("no key yet")
            << ""
            << "Indianapolis Hub"
            << "(INVALID_ARGUMENT) The request is missing a valid API key.";
        QTest::newRow("unknown address")
            << "demo-map-key"
            << "Nowhere Depot"
            << "(NOT_FOUND) The address \"Nowhere Depot\" could not be geocoded.";
    }

    void serviceErrors()
    {
        QFETCH(QString, key);
        QFETCH(QString, address);
        QFETCH(QString, message);
        model->mapKey = key;
        model->addLocation(stop(41.8827, -87.6379), 1);
        // The only address in the request, so the NOT_FOUND row can mean no other stop.
        model->addLocation(addressOnly(address), 1);
        QSignalSpy errors(model, &WebMapModel::error);
        QVERIFY(calculate());
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().first().toString().startsWith(message),
            qPrintable(errors.first().first().toString()));
        QCOMPARE(model->distance(1), 0.0);
    }

    // A map opened before the company's map key came routes with the key
    // once it is there, without being opened again.
    void aMapOpenedBeforeTheKeyRoutesOnceTheKeyComes()
    {
        ConfigurationManager *config = ConfigurationManager::getInstance();
        const QString key = config->getStringValue(ConfigurationManager::MapKey, 0);
        QVERIFY(!key.isEmpty());
        config->setTemporaryValue(ConfigurationManager::MapKey, QString(), 0);
        // Checked without waiting: the model has to follow the configuration within the call.
        QVERIFY(model->mapKey.isEmpty());
        model->addLocation(stop(41.8827, -87.6379), 1);
        model->addLocation(stop(39.7710, -86.1580), 1);
        QSignalSpy errors(model, &WebMapModel::error);
        QVERIFY(calculate());
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().first().toString(),
            QStringLiteral("(INVALID_ARGUMENT) The request is missing a valid API key."));

        config->setTemporaryValue(ConfigurationManager::MapKey, key, 0);
        QCOMPARE(model->mapKey, key);
        errors.clear();
        // No stops are added again: the ones from the failed attempt have to be still there.
        QVERIFY(calculate());
        QVERIFY2(errors.isEmpty(), errors.isEmpty() ? "" : qPrintable(errors.first().first().toString()));
        QVERIFY(model->distance(1) > 0);
    }

    void dragThenSaveRecomputesInFullQualityFirst()
    {
        const uint order = fixture.storeAsService(QStringLiteral("orders"), { { "orderNumber", "MAP-1" } });
        QVERIFY(order);
        // The movement's id is then used as the route number, so that the saved miles find their
        // movement.
        const uint movement = fixture.storeAsService(
            QStringLiteral("orders/%1/movements").arg(order), { { "locked", false } });
        QVERIFY(movement);
        model->addLocation(stop(41.8827, -87.6379), movement);
        model->addLocation(stop(39.7710, -86.1580), movement);
        QVERIFY(calculate());
        const double before = model->distance(movement);

        // The user drops the line of leg 0 somewhere west: a pass-through point.
        QSignalSpy distance(model, &WebMapModel::distanceChanged);
        // The script ends in true to give evaluate() a definite result; a timeout would give an
        // invalid QVariant and fail here.
        QCOMPARE(fixture.evaluate(
                     QStringLiteral("directionsDisplayMap[%1].addViaPoint(0, {lat: 40.7, lng: -89.6}); true")
                         .arg(movement)),
            QVariant(true));
        QVERIFY(distance.wait(waitMs));
        // Two stops and the dropped point make 3.
        QTRY_COMPARE_WITH_TIMEOUT(model->route(movement).locations.size(), 3, waitMs);
        // The detour to the west has to be longer than the direct way.
        QVERIFY(model->distance(movement) > before);
        QCOMPARE(
            logOf(computeRoutes).last().toMap().value("body").toMap().value("polylineQuality").toString(),
            QStringLiteral("OVERVIEW"));

        // From here the log holds only what the save causes, so one computation can be counted.
        fixture.server().clearRequestLog();
        QSignalSpy prepared(model, &WebMapModel::savePreparationFinished);
        model->saveMiles(order);
        QVERIFY(prepared.wait(waitMs));
        QCOMPARE(prepared.first().first().toBool(), true);
        // The post follows the signal, so it is polled for.
        QTRY_COMPARE_WITH_TIMEOUT(logOf(QStringLiteral("orders/*/movements/save-miles")).size(), 1, waitMs);
        const QVariantList recomputed = logOf(computeRoutes);
        QCOMPARE(recomputed.size(), 1);
        QCOMPARE(recomputed.first().toMap().value("body").toMap().value("polylineQuality").toString(),
            QStringLiteral("HIGH_QUALITY"));
        // The log numbers its requests, so a smaller seq proves that the computation came before
        // the post.
        QVERIFY(recomputed.first().toMap().value("seq").toLongLong()
            < logOf(QStringLiteral("orders/*/movements/save-miles"))
                  .first()
                  .toMap()
                  .value("seq")
                  .toLongLong());

        const QVariantMap saved = logOf(QStringLiteral("orders/*/movements/save-miles")).first().toMap();
        const QVariantList routes = saved.value("body").toMap().value("routes").toList();
        QCOMPARE(routes.size(), 1);
        const QVariantList coordinates = routes.first().toMap().value("coordinates").toList();
        QCOMPARE(coordinates.size(), 3);
        // The dropped point is saved between the two stops, with waypoint false.
        QCOMPARE(coordinates.at(1).toMap().value("waypoint").toBool(), false);
        QTRY_VERIFY_WITH_TIMEOUT(
            qAbs(fixture.read(QStringLiteral("orders/%1/movements/%2").arg(order).arg(movement))
                     .value("miles")
                     .toDouble()
                - model->distance(movement))
                < 0.01,
            waitMs);

        // Another drag, and this time the full-quality computation fails:
        // nothing is posted.
        fixture.evaluate(
            QStringLiteral("directionsDisplayMap[%1].addViaPoint(0, {lat: 41.2, lng: -88.9}); true")
                .arg(movement));
        QTRY_COMPARE_WITH_TIMEOUT(model->route(movement).locations.size(), 4, waitMs);
        fixture.server().clearRequestLog();
        // Armed only now, after the drag has had its answer; earlier, the drag's own computation
        // would have used up the single fault.
        fixture.server().armFault(computeRoutes, 503, 1,
            { { "body",
                QVariantMap {
                    { "error", QVariantMap { { "code", 503 }, { "status", "UNAVAILABLE" } } } } } });
        QSignalSpy failed(model, &WebMapModel::savePreparationFinished);
        QSignalSpy errors(model, &WebMapModel::error);
        model->saveMiles(order);
        QVERIFY(failed.wait(waitMs));
        QCOMPARE(failed.first().first().toBool(), false);
        // The fault's body has a status but no message, so only the prefix built from the status
        // is checked.
        QVERIFY(errors.first().first().toString().startsWith(QStringLiteral("(UNAVAILABLE) ")));
        // The save would have been posted right on the failure signal.
        QCOMPARE(logOf(QStringLiteral("orders/*/movements/save-miles")).size(), 0);
    }

    void refusedSaveShowsTheServiceMessage()
    {
        const uint order = fixture.storeAsService(QStringLiteral("orders"), { { "orderNumber", "MAP-2" } });
        // No such movement is stored. The route is computed all the same, as the number is not
        // needed for that; the refusal comes with the save.
        model->addLocation(stop(41.8827, -87.6379), 987654);
        model->addLocation(stop(39.7710, -86.1580), 987654);
        QVERIFY(calculate());
        QSignalSpy errors(model, &WebMapModel::error);
        model->saveMiles(order);
        QVERIFY(errors.wait(waitMs));
        QCOMPARE(errors.first().first().toString(), QStringLiteral("Unknown movement 987654"));
    }
    // Without a configured provider the map has no model and loads no page.
    void noProviderNoPage()
    {
        ConfigurationManager *config = ConfigurationManager::getInstance();
        // Emptied only while the second map is created, and put back before the checks, since a
        // failing check leaves the function at once.
        config->setTemporaryValue(ConfigurationManager::MapProvider, QString(), 0);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QString error;
        const std::unique_ptr<QObject> map
            = createQmlObject(engine, "import ferrow.components\nWebMap {}\n", &error);
        config->setTemporaryValue(ConfigurationManager::MapProvider, QStringLiteral("google"), 0);
        QVERIFY2(map, qPrintable(error));
        QVERIFY(map->property("model").value<QObject *>() == nullptr);
        // The view exists even without a model; it just has no address to load.
        QCOMPARE(map->property("view").value<QObject *>()->property("url").toUrl(), QUrl());
        QMetaObject::invokeMethod(map.get(), "calculate");
        QVERIFY(!map->property("processing").toBool()); // nothing to wait for
    }
};

// Written out instead of QTEST_MAIN, because QtWebEngineQuick::initialize() has to run before the
// application object is made.
int main(int argc, char **argv)
{
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv);
    // Declared after app, so the fixture's window and engine are gone before the application is.
    TestGoogleMap test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_googlemap.moc"
