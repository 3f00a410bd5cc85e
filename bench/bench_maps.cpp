// The map page's drawing costs, in an offscreen web view:
//   storedRoute20k: a stored route of 20,000 points through drawRoutePolylines
//     (decoding, one line, markers), against plainPolyline20k: one Leaflet
//     polyline of the same points already decoded (goal: at most 1.5 times);
//   markers2000: 2,000 addMarker scripts of the model and "fitMarkers();"
//     through the map view, against oneMarkerScript2000: one script adding
//     the same markers (goal: at most 1.5 times).
#include "application/Application.h"
#include "application/UiModules.h"
#include "models/maps/WebMapModel.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The members' order matters: they are destroyed in reverse, so the window goes before the engine
// that made it. Every benchmark shares one opened page through the global pointer.
struct MapPage
{
    QQmlEngine engine;
    std::unique_ptr<QObject> window;
    // Belongs to the window's object tree, so it is not deleted here; null until open() has made
    // the window.
    QQuickItem *map = nullptr;

    // False when the QML does not load or when the model is not initialized within 60 seconds. The
    // wait runs the event loop, which the page needs to load.
    bool open()
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        // The QML evaluate() clears the flag before it starts the script, and the callback stores
        // the result before it sets the flag. Whoever sees the flag set therefore reads this
        // script's result, provided that only one script is awaited at a time.
        component.setData(
            "import QtQuick\nimport QtQuick.Window\nimport ferrow.components\n"
            "Window {\n width: 900; height: 700; visible: true\n property alias map: map\n"
            " property var lastResult\n property bool ready: false\n"
            " function evaluate(script) { ready = false;"
            " map.view.runJavaScript(script, function (r) { lastResult = r; ready = true; }); }\n"
            " WebMap { id: map; anchors.fill: parent }\n}\n",
            QUrl(QStringLiteral("qrc:/bench.qml")));
        window.reset(component.create());
        if (!window)
            return false;
        map = window->property("map").value<QQuickItem *>();
        return QTest::qWaitFor([this] { return model() && model()->isInitialized(); }, 60000);
    }
    // Needs a map, so call it only after the window was created.
    WebMapModel *model() const
    {
        return qobject_cast<WebMapModel *>(map->property("model").value<QObject *>());
    }

    // Runs a script after everything queued before it; its result.
    QVariant evaluate(const QString &script)
    {
        QMetaObject::invokeMethod(window.get(), "evaluate", Q_ARG(QVariant, script));
        // runJavaScript answers asynchronously, so the event loop must run here until the callback
        // comes. After 60 seconds the result is an invalid QVariant.
        if (!QTest::qWaitFor([this] { return window->property("ready").toBool(); }, 60000))
            return QVariant();
        return window->property("lastResult");
    }
};

MapPage *page = nullptr;

// Declared with var, the names stay global for later scripts and may be declared again, as both
// route benchmarks run this text. The last point, i = 19999, is 42.49995, -77.5005. The closing
// true keeps the script's result a plain value instead of a large array.
const char *routeSetup
    = "var benchPoints = []; for (let i = 0; i < 20000; ++i)"
      " benchPoints.push([41.5 + i * 0.00005, -87.5 + i * 0.0005]);"
      " var benchEncoded = MapCore.encodePolyline(benchPoints); var benchLine = null; true";

void storedRoute20k(benchmark::State &state)
{
    page->evaluate(QString::fromLatin1(routeSetup));
    for (auto _ : state) {
        // The page's own clock times the call, which leaves out the trip between the processes and
        // the wait in evaluate().
        const double ms
            = page->evaluate(QStringLiteral("(function () { const t = performance.now();"
                                            " drawRoutePolylines([benchEncoded], [{lat: 41.5, lng: -87.5, "
                                            "title: 'A'}, {lat: 42.5, lng: -77.5, title: 'B'}],"
                                            " 1, 1, []); return performance.now() - t; })()"))
                  .toDouble();
        state.SetIterationTime(ms / 1000);
    }
}
BENCHMARK(storedRoute20k)->UseManualTime()->Unit(benchmark::kMillisecond);

void plainPolyline20k(benchmark::State &state)
{
    page->evaluate(QString::fromLatin1(routeSetup));
    for (auto _ : state) {
        // The previous pass's line is removed first, within the timed part, so lines do not pile
        // up from pass to pass; the first pass finds null.
        const double ms
            = page
                  ->evaluate(QStringLiteral(
                      "(function () { const t = performance.now(); if (benchLine) benchLine.remove();"
                      " benchLine = L.polyline(benchPoints, {color: '#5f6368', weight: 5}).addTo(googleMap);"
                      " return performance.now() - t; })()"))
                  .toDouble();
        state.SetIterationTime(ms / 1000);
    }
}
BENCHMARK(plainPolyline20k)->UseManualTime()->Unit(benchmark::kMillisecond);

void markers2000(benchmark::State &state)
{
    WebMapModel *model = page->model();
    for (auto _ : state) {
        model->clear();
        // A grid of 50 columns with 40 markers each: i = 85 gives latitude 30 + 5 * 0.4 = 32 and
        // longitude -120 + 2 * 0.9 = -118.2. The integer division i / 40 matches Math.floor in
        // oneMarkerScript2000, so both place the same markers.
        for (int i = 0; i < 2000; ++i)
            model->addMarker(QStringLiteral("Truck %1").arg(i), QStringLiteral("Unit %1\r\nOn time").arg(i),
                QGeoCoordinate(30 + (i % 40) * 0.4, -120 + (i / 40) * 0.9));
        // Started after the model is filled, so only calc() and the page's work are counted.
        QElapsedTimer timer;
        timer.start();
        model->calc();
        page->evaluate(QStringLiteral("true")); // after the markers' scripts
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    model->clear();
}
BENCHMARK(markers2000)->UseManualTime()->Unit(benchmark::kMillisecond);

void oneMarkerScript2000(benchmark::State &state)
{
    for (auto _ : state) {
        // Waited for before the timer starts, so removing the last pass's markers is not counted.
        page->evaluate(QStringLiteral("clear(); true"));
        QElapsedTimer timer;
        timer.start();
        page->evaluate(QStringLiteral(
            "for (let i = 0; i < 2000; ++i) addMarker('Truck ' + i, 'Unit ' + i + '<br/>On time',"
            " 30 + (i % 40) * 0.4, -120 + Math.floor(i / 40) * 0.9); fitMarkers(); true"));
        // Timed from outside the page like markers2000, so both figures include the trip to the
        // page and back.
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(oneMarkerScript2000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Declared first, so the directory is removed only after the page and the application are
    // gone. The variables must be set before anything asks for its storage paths.
    QTemporaryDir home;
    for (const char *name : { "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME" })
        qputenv(name, home.path().toUtf8());
    // A platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt requires this call before the application object is made.
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv);
    Application::registerQmlTypes();
    // Set before the page opens, so that it loads with this provider.
    ConfigurationManager::getInstance()->setTemporaryValue(
        ConfigurationManager::MapProvider, QStringLiteral("google"), 0);
    MapPage opened;
    if (!opened.open()) {
        fprintf(stderr, "the map page did not open\n");
        return 1;
    }
    page = &opened;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    page = nullptr;
    return 0;
}
