/*
 * Runs the Google and Trimble map models without a browser. The tests play the page's part: they
 * pass titles to onTitleChanged() and results to onRouteChanged() or onError(), while signal spies
 * record the scripts the models would have the page run. Expected scripts are compared as text, so
 * quoting, number format and argument order count. Where only a calculation's own output matters,
 * the spy is attached after the set-up, because initializing a model or setting its routes can
 * already emit signals. The _data slots feed their rows to the test slot of the same name.
 */
#include "GeoStops.h"
#include "models/maps/GoogleWebMapModel.h"
#include "models/maps/TrimbleWebMapModel.h"

#include <QGeoAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

namespace {

// A point the route passes through without stopping: the tests expect "waypoint" false in saved
// records and "stopover" false in Google requests, where locations from stop() give true.
QGeoLocation via(double lat, double lng)
{
    // Giving an altitude, even 0, makes the coordinate three-dimensional, which
    // QGeoCoordinate::type() tells apart from a plain latitude and longitude.
    QGeoLocation location;
    location.setCoordinate(QGeoCoordinate(lat, lng, 0));
    return location;
}

// Takes the first argument of each recorded call, in the order of emission. A spy keeps its calls
// until cleared, so the list covers everything since the spy was attached.
QStringList scripts(const QSignalSpy &spy)
{
    QStringList all;
    for (const QList<QVariant> &call : spy)
        all << call.first().toString();
    return all;
}

// A model whose page has reported "Initialized".
template<class Model> void initialize(Model &model)
{
    // Skips the "Loaded" step, so no initializeMaps script is asked for; the model just becomes
    // ready to send calculations at once.
    model.onTitleChanged(QStringLiteral("Initialized"));
}

} // namespace

// The provider-neutral map model: pending calculations, markers and their
// scripts, route setters, the saved-route records, and the calculation's
// end in every case (no routes, a route with too few locations).
class TestWebMapModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadedSendsTheKeyOnceAndInitializedOnlyOnce()
    {
        GoogleWebMapModel model;
        // The key is it's\key. In the script the backslash must be doubled, or JavaScript would
        // read it as an escape; the apostrophe stays as it is because the argument stands in
        // double quotes.
        model.mapKey = QStringLiteral("it's\\key");
        QSignalSpy js(&model, &WebMapModel::runJavaScript);
        QSignalSpy ready(&model, &WebMapModel::initialized);
        model.onTitleChanged(QStringLiteral("Loaded"));
        // Titles other than the expected ones can arrive in between; an empty one must not send
        // the key a second time.
        model.onTitleChanged(QString());
        QCOMPARE(scripts(js), QStringList { QStringLiteral("initializeMaps(\"it's\\\\key\");") });

        // Three calculations asked for before the page is ready make one.
        model.setRouteLocations({ stop(41.88, -87.63), stop(39.77, -86.16) }, 1);
        model.calc();
        model.calc();
        // The one script is still initializeMaps from above: the calculations are held back while
        // the page isn't ready.
        QCOMPARE(js.size(), 1);
        model.onTitleChanged(QStringLiteral("Initialized"));
        // A repeated "Initialized" emits the signal again, hence two, but the held calculation was
        // used up by the first one, so calcRoute is sent once.
        model.onTitleChanged(QStringLiteral("Initialized"));
        QCOMPARE(ready.size(), 2);
        const QStringList sent = scripts(js).filter(QStringLiteral("calcRoute("));
        QCOMPARE(sent.size(), 1);
    }

    // The options travel in the same script as the key, so the page has them before the first
    // calculation. Unlike the Google script, this one goes on after initializeMaps with
    // assignments.
    void trimbleInitializationCarriesTheOptions()
    {
        TrimbleWebMapModel model;
        model.mapKey = QStringLiteral("k'1");
        model.highwayOnly = true;
        // Set to false because true is the default; a script that ignored the member would
        // otherwise still pass.
        model.closeBorders = false;
        model.routingType = 1;
        model.setHazMatType(3);
        QSignalSpy js(&model, &WebMapModel::runJavaScript);
        model.onTitleChanged(QStringLiteral("Loaded"));
        // The page's names differ from the members': closeBorders becomes bordersClose and
        // routingType becomes typeRouting. avoidTolls was not set above, so its false is the
        // default.
        QCOMPARE(scripts(js),
            QStringList { QStringLiteral("initializeMaps(\"k'1\"); highwayOnly=true; avoidTolls=false; "
                                         "bordersClose=false; typeRouting=1; hazMatType=3") });
    }

    void markersAreDrawnAsEscapedScriptsAndFinish()
    {
        GoogleWebMapModel model;
        initialize(model);
        // Route 1 has enough stops to be calculated and route 2 has not, yet neither a calcRoute
        // script nor an error about too few locations may follow once a marker is present.
        model.setRouteLocations({ stop(1, 1), stop(2, 2) }, 1);
        model.addLocation(stop(3, 3), 2);
        model.addMarker(QStringLiteral("Truck 'A'"), QStringLiteral("<b>Late</b>\r\nDriver \"Jo\""),
            QGeoCoordinate(41.878113, -87.629799));
        // Attached only now, so that anything sent while the routes were set up stays out of the
        // comparison.
        QSignalSpy js(&model, &WebMapModel::runJavaScript);
        QSignalSpy finished(&model, &WebMapModel::finished);
        model.calc();
        // Markup and double quotes become HTML entities and the \r\n pair becomes a single <br/>,
        // so the text can neither end the script's string nor act as markup. Coordinates keep six
        // significant digits: 41.878113 is written 41.8781 and -87.629799 is written -87.6298.
        QCOMPARE(scripts(js),
            (QStringList { QStringLiteral("addMarker(\"Truck 'A'\",\"&lt;b&gt;Late&lt;/b&gt;<br/>Driver "
                                          "&quot;Jo&quot;\",41.8781,-87.6298);"),
                QStringLiteral("fitMarkers();") }));
        // Markers need no answer from the page, so the calculation ends within calc() itself.
        QCOMPARE(finished.size(), 1);
    }

    void clearClearsThePageWhenMarkersOrRoutesWereShown_data()
    {
        QTest::addColumn<bool>("withRoute");
        QTest::addColumn<bool>("withMarker");
        QTest::addColumn<bool>("clearSent");
        QTest::newRow("markers only") << false << true << true;
        QTest::newRow("routes only") << true << false << true;
        // With nothing shown there is nothing to wipe, so no script is expected, though the
        // distance is still reported.
        QTest::newRow("nothing") << false << false << false;
    }

    void clearClearsThePageWhenMarkersOrRoutesWereShown()
    {
        QFETCH(bool, withRoute);
        QFETCH(bool, withMarker);
        QFETCH(bool, clearSent);
        GoogleWebMapModel model;
        initialize(model);
        if (withRoute)
            model.addLocation(stop(1, 1), 4);
        if (withMarker)
            model.addMarker(QStringLiteral("Truck 7"), QString(), QGeoCoordinate(40, -90));
        // Attached after the route or marker was added, so that the one distanceChanged counted
        // below comes from clear() alone.
        QSignalSpy js(&model, &WebMapModel::runJavaScript);
        QSignalSpy distance(&model, &WebMapModel::distanceChanged);
        model.clear();
        QCOMPARE(scripts(js).contains(QStringLiteral("clear()")), clearSent);
        // Holds for each row, including the one with nothing to clear: listeners are told of the 0
        // either way.
        QCOMPARE(distance.size(), 1);
        QCOMPARE(distance.first().first().toUInt(), 0u);

        // A refreshed truck is drawn anew where it is now.
        js.clear();
        // Same title as before but a new position. If clear() had left the old marker in the
        // model, the first script could still carry 40,-90.
        model.addMarker(QStringLiteral("Truck 7"), QString(), QGeoCoordinate(41, -91));
        model.calc();
        QCOMPARE(scripts(js).first(), QStringLiteral("addMarker(\"Truck 7\",\"\",41,-91);"));
    }

    void routeSettersAndDefaults()
    {
        GoogleWebMapModel model;
        // Adding a location to an unknown id creates the route's record, whose defaults are
        // checked next.
        model.addLocation(stop(1, 1), 9);
        // A copy taken now; the later setter calls on the model do not show in it.
        const RouteRecord created = model.route(9);
        QVERIFY(created.saveEnabled);
        QVERIFY(!created.locked);
        QCOMPARE(created.routeOrder, -1);
        QVERIFY(model.draggable(9));
        QVERIFY(model.draggable(77)); // unknown routes may be dragged
        model.setLocked(true, 9);
        QVERIFY(!model.draggable(9));
        model.setLocked(false, 9);
        // The route is unlocked again here, so the refusal to drag comes from saving being off:
        // dragging needs both an unlocked route and one that may be saved.
        model.setSaveEnabled(false, 9);
        QVERIFY(!model.draggable(9));
        model.setRouteMetrics(5, 1, 2, 77); // unknown: ignored
        // Setting metrics must not create a record as addLocation() does; reading an unknown id
        // gives 0 or an empty list.
        QCOMPARE(model.distance(77), 0.0);
        QVERIFY(model.coordinates(77).isEmpty());
        // The first argument is the distance and the third the toll cost. The total below is 2 and
        // not 4, which shows that the ignored call for route 77 added nothing.
        model.setRouteMetrics(5, 1, 2, 9);
        QCOMPARE(model.distance(9), 5.0);
        QCOMPARE(model.totalTollCost(), 2.0);
    }

    // Polylines count as stored only when there is one non-empty polyline for each leg, a leg
    // being the stretch between two neighbouring locations: three locations need exactly two.
    void storedPolylines_data()
    {
        QTest::addColumn<int>("locations");
        QTest::addColumn<QStringList>("polylines");
        QTest::addColumn<bool>("stored");
        QTest::newRow("one per leg") << 3 << QStringList { "abc", "def" } << true;
        QTest::newRow("too few") << 3 << QStringList { "abc" } << false;
        QTest::newRow("too many") << 3 << QStringList { "a", "b", "c" } << false;
        QTest::newRow("one empty") << 3 << QStringList { "abc", "" } << false;
        // Zero legs and zero polylines would match by count alone; a route without a leg still
        // must not count as stored.
        QTest::newRow("one location") << 1 << QStringList {} << false;
    }

    void storedPolylines()
    {
        QFETCH(int, locations);
        QFETCH(QStringList, polylines);
        QFETCH(bool, stored);
        GoogleWebMapModel model;
        // The locations go in first, since it is their number that decides how many polylines are
        // needed.
        for (int i = 0; i < locations; ++i)
            model.addLocation(stop(40 + i, -90), 1);
        QVariantList items;
        for (const QString &polyline : polylines)
            items << QVariantMap { { "distance", 12.5 }, { "polyline", polyline } };
        model.setRoutePolylines(items, 1);
        QCOMPARE(model.route(1).storedPolylines, stored);
        // The list is kept as given even when it does not count as stored: "too many" still holds
        // its three entries. Code that draws must therefore look at storedPolylines, not at the
        // list's size.
        QCOMPARE(model.route(1).polylines.size(), polylines.size());
    }

    void savedRouteRecord()
    {
        GoogleWebMapModel model;
        model.addLocation(stop(41.5, -87.5), 3);
        model.addLocation(via(41.0, -85.0), 3);
        model.addLocation(stop(40.5, -84.5), 3);
        // An invalid QVariant stands for no start waypoint; the saved record then lacks the key
        // altogether instead of holding a null.
        model.setRouteStartWaypointId(QVariant(), 3);
        // Legs without provider data: "distance" and "polyline" only.
        model.setRoutePolylines({ QVariantMap { { "distance", 10 }, { "polyline", "aa" } },
                                    QVariantMap { { "distance", 5 }, { "polyline", "bb" } } },
            3);
        // Matches the sum of the legs, 10 + 5, so the record is consistent in itself.
        model.setRouteMetrics(15, 0, 0, 3);
        QVariantMap saved = model.routeSaveData(3);
        QCOMPARE(saved.value("routeId").toUInt(), 3u);
        QCOMPARE(saved.value("distance").toDouble(), 15.0);
        QVERIFY(!saved.contains("startWaypointId"));
        // Neither leg has "milesPerState", so the record names no provider.
        QVERIFY(!saved.contains("calculatedBy"));
        const QVariantList coordinates = saved.value("coordinates").toList();
        QCOMPARE(coordinates.size(), 3);
        QCOMPARE(coordinates.at(0).toMap().value("waypoint").toBool(), true);
        QCOMPARE(coordinates.at(1).toMap().value("waypoint").toBool(), false);
        QCOMPARE(coordinates.at(1).toMap().value("lat").toDouble(), 41.0);
        const QVariantList legs = saved.value("legs").toList();
        QCOMPARE(legs.size(), 2);
        // Compares the whole map, so an extra key such as an empty "milesPerState" would fail here
        // too.
        QCOMPARE(legs.at(1).toMap(), (QVariantMap { { "distance", 5.0 }, { "polyline", "bb" } }));

        // Trimble legs carry "milesPerState": the route says who computed it.
        TrimbleWebMapModel trimble;
        trimble.addLocation(stop(41.5, -87.5), 1);
        trimble.addLocation(stop(40.5, -84.5), 1);
        trimble.setRouteStartWaypointId(77, 1);
        // The report describes legs in three parallel lists: entry 0 of the distances, the
        // polylines and the metrics all belong to the one leg between the two stop points. The
        // miles per state, 100 + 80, add up to that leg's 180.
        trimble.onRouteChanged(
            QVariantMap {
                { "_stopPoints",
                    QVariantList { QVariantMap { { "lat", 41.5 }, { "lon", -87.5 }, { "waypoint", true } },
                        QVariantMap { { "lat", 40.5 }, { "lon", -84.5 }, { "waypoint", true } } } },
                { "_routePolylineDistances", QVariantList { 180.0 } },
                { "_routePolylines", QVariantList { "xyz" } },
                { "_legMetrics",
                    QVariantList {
                        QVariantMap { { "milesPerState", QVariantMap { { "IN", 100.0 }, { "OH", 80.0 } } },
                            { "tollDistance", 54.0 }, { "tollCost", 6.48 } } } } },
            1);
        saved = trimble.routeSaveData(1);
        QCOMPARE(saved.value("calculatedBy").toString(), QStringLiteral("trimble"));
        QCOMPARE(saved.value("startWaypointId").toInt(), 77);
        // Nobody calls setRouteMetrics() here: the route's toll cost comes from the report's
        // single leg.
        QCOMPARE(saved.value("tollCost").toDouble(), 6.48);
        // The saved leg joins what the report keeps apart: miles per state from the metrics,
        // distance and polyline from their own lists.
        const QVariantMap leg = saved.value("legs").toList().first().toMap();
        QCOMPARE(leg.value("milesPerState").toMap().value("OH").toDouble(), 80.0);
        QCOMPARE(leg.value("distance").toDouble(), 180.0);
        QCOMPARE(leg.value("polyline").toString(), QStringLiteral("xyz"));
    }

    // The first location becomes the origin, the last the destination and the two between them the
    // waypoints, in their order. Both ends must therefore be left out of the waypoints array.
    void googleRequestObject()
    {
        GoogleWebMapModel model;
        model.avoidTolls = true;
        model.addLocation(stop(41.8781234, -87.6298, QStringLiteral("Chicago, IL")), 1);
        model.addLocation(addressOnly(QStringLiteral("Toledo Port Warehouse")), 1);
        model.addLocation(via(41.2, -80.5), 1);
        model.addLocation(stop(40.2732, -76.8867), 1);
        const QJsonObject request = model.routeRequest(1);
        // Positions are written with six decimals: 41.8781234 is cut to 41.878123 and -87.6298 is
        // filled up to -87.629800. The title uses the address text when there is one.
        QCOMPARE(request.value("origin").toObject(),
            (QJsonObject { { "location", "41.878123,-87.629800" }, { "title", "Chicago, IL" } }));
        const QJsonArray waypoints = request.value("waypoints").toArray();
        QCOMPARE(waypoints.size(), 2);
        // Without coordinates the address text serves as both location and title, leaving it to
        // the service to find the place.
        QCOMPARE(waypoints.at(0).toObject().value("location").toObject(),
            (QJsonObject { { "location", "Toledo Port Warehouse" }, { "title", "Toledo Port Warehouse" } }));
        QCOMPARE(waypoints.at(0).toObject().value("stopover").toBool(), true);
        QCOMPARE(waypoints.at(1).toObject().value("stopover").toBool(), false);
        // A stop without text is titled with its own coordinates, so the title is not left empty.
        QCOMPARE(request.value("destination").toObject().value("title").toString(),
            QStringLiteral("40.273200,-76.886700"));
        QCOMPARE(request.value("avoidTolls").toBool(), true);
        QCOMPARE(request.value("travelMode").toString(), QStringLiteral("DRIVING"));
    }

    // No routes: the calculation is over at once, not stuck "processing".
    void calculationWithoutRoutesFinishes()
    {
        GoogleWebMapModel google;
        initialize(google);
        QSignalSpy googleFinished(&google, &WebMapModel::finished);
        google.calc();
        // Checked right after calc() with no event loop in between, so the signal has to be
        // emitted before calc() returns.
        QCOMPARE(googleFinished.size(), 1);

        TrimbleWebMapModel trimble;
        initialize(trimble);
        QSignalSpy trimbleFinished(&trimble, &WebMapModel::finished);
        trimble.calc();
        QCOMPARE(trimbleFinished.size(), 1);
    }

    // A route with one location stops the walk; the routes after it count as
    // finished, so the calculation still ends once the routes sent report.
    void tooFewLocationsStillFinishes_data()
    {
        QTest::addColumn<bool>("trimble");
        QTest::newRow("google") << false;
        QTest::newRow("trimble") << true;
    }

    void tooFewLocationsStillFinishes()
    {
        QFETCH(bool, trimble);
        // Held through the base class, so both providers go through the very same steps; only the
        // error texts differ.
        std::unique_ptr<WebMapModel> model;
        if (trimble)
            model = std::make_unique<TrimbleWebMapModel>();
        else
            model = std::make_unique<GoogleWebMapModel>();
        model->onTitleChanged(QStringLiteral("Initialized"));
        model->addLocation(stop(41, -87), 1);
        model->addLocation(stop(40, -84), 1);
        // The short route sits between two complete ones, so the test sees both what was sent
        // before the stop and what is held back after it.
        model->addLocation(stop(41, -87), 2);
        model->addLocation(stop(41, -87), 3);
        model->addLocation(stop(40, -84), 3);
        QSignalSpy js(model.get(), &WebMapModel::runJavaScript);
        QSignalSpy errors(model.get(), &WebMapModel::error);
        QSignalSpy finished(model.get(), &WebMapModel::finished);
        model->calc();
        QCOMPARE(scripts(js).filter(QStringLiteral("calcRoute(")).size(), 1); // route 3 is not sent
        QCOMPARE(errors.size(), 1);
        // The Google model wraps its message in parentheses with a trailing space, the Trimble
        // model hands it on bare. The comparison is exact, so the space counts.
        QCOMPARE(errors.first().first().toString(),
            trimble ? QStringLiteral("Error: Please set at least 2 locations.")
                    : QStringLiteral("(Error: Please set at least 2 locations.) "));
        // Two of the three routes are already counted as finished, the short one and the one after
        // it; route 1 is still out at the page, so the end must not be reported yet.
        QCOMPARE(finished.size(), 0);
        // Route 1 answers (here: fails) and the calculation is over.
        model->onError(trimble ? QStringLiteral("no route") : QStringLiteral("ZERO_RESULTS"));
        // The failure counts as route 1's answer and makes it three of three. If routes 2 and 3
        // had not been counted, this would stay at 0.
        QCOMPARE(finished.size(), 1);
    }

    void trimbleStops_data()
    {
        QTest::addColumn<QGeoLocation>("location");
        QTest::addColumn<QString>("json");
        QGeoAddress structured;
        structured.setStreet(QStringLiteral("1 Maritime Plz"));
        structured.setCity(QStringLiteral("Toledo"));
        structured.setState(QStringLiteral("OH"));
        structured.setPostalCode(QStringLiteral("43604"));
        // Has an address but no coordinate, so the stop is described by its address parts and
        // carries no "lat" or "lon".
        QGeoLocation parts;
        parts.setAddress(structured);
        // The expected texts list their keys alphabetically because QJsonObject keeps them sorted,
        // which makes comparing the compact text reliable. The title is built from the coordinates
        // when the location has no text.
        QTest::newRow("position without text")
            << stop(41.8781, -87.6298)
            << "{\"lat\":41.8781,\"lon\":-87.6298,\"title\":\"41.8781,-87.6298\",\"waypoint\":true}";
        QTest::newRow("via point") << via(41, -85)
                                   << "{\"lat\":41,\"lon\":-85,\"title\":\"41,-85\",\"waypoint\":false}";
        // Text that is not split into street, city and so on goes out as a single "searchString"
        // instead of address parts.
        QTest::newRow("free text")
            << addressOnly(QStringLiteral("Harrisburg Distribution Center"))
            << "{\"searchString\":\"Harrisburg Distribution Center\",\"waypoint\":true}";
        QTest::newRow("structured")
            << parts
            << "{\"addr\":\"1 Maritime "
               "Plz\",\"city\":\"Toledo\",\"state\":\"OH\",\"waypoint\":true,\"zip\":\"43604\"}";
    }

    void trimbleStops()
    {
        QFETCH(QGeoLocation, location);
        QFETCH(QString, json);
        // stopFromLocation() is static, so no model or page is needed. Comparing text also catches
        // a number written as a string, or the reverse.
        QCOMPARE(
            QString::fromUtf8(
                QJsonDocument(TrimbleWebMapModel::stopFromLocation(location)).toJson(QJsonDocument::Compact)),
            json);
    }

    void trimbleCalculationScripts()
    {
        TrimbleWebMapModel model;
        initialize(model);
        // Set after the page was initialized, so the value can no longer travel with
        // initializeMaps; calc() sends it ahead of the routes instead.
        model.setHazMatType(2);
        model.addLocation(stop(41, -87), 1);
        model.addLocation(stop(40, -84), 1);
        // Locked and with one polyline for its one leg, route 1 is drawn from what is stored and
        // not calculated again. Route 2 has no polylines and has to be asked for.
        model.setLocked(true, 1);
        model.setRoutePolylines({ QVariantMap { { "distance", 1 }, { "polyline", "pl" } } }, 1);
        model.addLocation(stop(40, -84), 2);
        model.addLocation(stop(40.3, -76.9), 2);
        QSignalSpy js(&model, &WebMapModel::runJavaScript);
        QSignalSpy drag(&model, &WebMapModel::disableDragging);
        QSignalSpy finished(&model, &WebMapModel::finished);
        model.calc();
        const QStringList sent = scripts(js);
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent.at(0), QStringLiteral("hazMatType=2;"));
        QVERIFY2(
            sent.at(1).startsWith(QStringLiteral("drawRoutePolylines([\"pl\"],")), qPrintable(sent.at(1)));
        // The nested list holds route 1's two stops as latitude and longitude pairs. The part
        // between the checked beginning and end is left open, so a change there goes unnoticed.
        QVERIFY(sent.at(1).endsWith(QStringLiteral(",1,1,[[[41,-87],[40,-84]]],false)")));
        QVERIFY2(sent.at(2).startsWith(QStringLiteral("calcRoute([")), qPrintable(sent.at(2)));
        QVERIFY(sent.at(2).endsWith(QStringLiteral("],2,null,2,[],false)")));
        QCOMPARE(drag.size(), 1);
        QCOMPARE(drag.first().first().toBool(), false); // route 2 may be dragged
        // Drawing route 1 needs no answer, but route 2's calculation is still out.
        QCOMPARE(finished.size(), 0);
    }

    void trimbleSaveWaitsForSegmentReports()
    {
        TrimbleWebMapModel model;
        model.addLocation(stop(41, -87), 1);
        model.addLocation(stop(40, -84), 1);
        // One leg whose segment report did not come: no "milesPerState".
        model.onRouteChanged(
            QVariantMap {
                { "_stopPoints",
                    QVariantList { QVariantMap { { "lat", 41 }, { "lon", -87 }, { "waypoint", true } },
                        QVariantMap { { "lat", 40 }, { "lon", -84 }, { "waypoint", true } } } },
                { "_routePolylineDistances", QVariantList { 180.0 } },
                { "_legMetrics", QVariantList { QVariantMap { { "tollCost", 1 } } } } },
            1);
        // The stop points of the report are in place, so the route itself is complete; what holds
        // the save up is only the leg's missing state miles.
        QCOMPARE(model.coordinates(1).size(), 2);
        QSignalSpy errors(&model, &WebMapModel::error);
        QSignalSpy prepared(&model, &WebMapModel::savePreparationFinished);
        // True means that the answer follows through savePreparationFinished, so a caller has to
        // wait for the signal before saving.
        QVERIFY(model.prepareForSave());
        QCOMPARE(prepared.size(), 0); // on the next turn of the event loop
        // Runs the event loop until the signal comes. The error is emitted by then too, so both
        // can be read without further waiting.
        QVERIFY(prepared.wait());
        QCOMPARE(prepared.first().first().toBool(), false);
        QCOMPARE(errors.first().first().toString(),
            QStringLiteral(
                "Wait for Trimble segment reports to finish. If calculation failed, recalculate the route."));

        // A locked route or one not to be saved never holds the save up.
        model.setLocked(true, 1);
        // False means there is nothing to wait for: the leg still has no "milesPerState", but
        // being locked the route is passed over.
        QVERIFY(!model.prepareForSave());
    }

    void trimbleLockedReportOnlyRedraws()
    {
        TrimbleWebMapModel model;
        model.addLocation(stop(41, -87), 1);
        model.addLocation(stop(40, -84), 1);
        model.setLocked(true, 1);
        // Differs from the 180 in the report below, so a report that overwrote the locked route's
        // figures would show.
        model.setRouteMetrics(200, 10, 1.2, 1);
        QSignalSpy js(&model, &WebMapModel::runJavaScript);
        model.onRouteChanged(QVariantMap { { "_routePolylines", QVariantList { "new" } },
                                 { "_routePolylineDistances", QVariantList { 180.0 } } },
            1);
        QCOMPARE(model.distance(1), 200.0);
        QCOMPARE(model.tollCost(1), 1.2);
        QVERIFY(scripts(js).first().startsWith(QStringLiteral("drawRoutePolylines([\"new\"],")));
        // The script ends in true here, while calc() draws a locked route with false. It is also
        // sent although this model never got the "Initialized" title.
        QVERIFY(scripts(js).first().endsWith(QStringLiteral(",true)")));
    }

    void trimblePageErrors()
    {
        TrimbleWebMapModel model;
        QSignalSpy errors(&model, &WebMapModel::error);
        // An empty message would tell the user nothing, so it is replaced by the hint about the
        // key; any other text, like the next one, passes unchanged.
        model.onError(QString());
        model.onError(QStringLiteral("API Key is empty!"));
        QCOMPARE(errors.at(0).first().toString(), QStringLiteral("Check your maps API key!"));
        QCOMPARE(errors.at(1).first().toString(), QStringLiteral("API Key is empty!"));
    }
};

// Starts the tests with a QCoreApplication: enough for signals and the event loop that wait()
// needs, with no window system.
QTEST_GUILESS_MAIN(TestWebMapModel)
#include "tst_webmapmodel.moc"
