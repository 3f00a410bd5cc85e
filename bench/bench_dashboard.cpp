// The main page's dashboard grid of the seven widgets, signed in to the
// local service as the demo administrator: from the widget list's reset
// until the frame after every widget's first load (the shortcut tiles
// listed, every other widget's load ended) and after the pictures the
// charts drew of their answers, against the same grid of
// frames without widget models (the *Frames figure, measured beside in the
// same run), which makes no request and draws empty boxes.
//
// Goal: the grid with its widgets takes at most 3 times the grid of bare
// frames, as dashboardInTurn counts it (`times_frames`): the two grids
// rebuilt in turn, twenty of each, the median of the widgets' rebuilds
// against the median of the frames'. The separate runs of twenty of each,
// one after the other, compare the machine's moments as much as the grids:
// the bare frames' median alone moved between 8 and 16 ms from one run to
// the next.
#include "common/QuickTestSetup.h"
#include "common/RecordWindowBench.h"
#include "common/SessionFixture.h"
#include "models/dashboard/QuickAccessModel.h"
#include "models/dashboard/WidgetModel.h"
#include "models/dashboard/WidgetsListModel.h"
#include "tools/configuration/ConfigurationManager.h"

#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include "common/BenchmarkMain.h"

#include "common/Median.h"
#include "common/Smoke.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// The main page's grid: the same cells and delegates, with or without the
// widgets' models.
const char gridSource[] = R"(
import QtQuick
import QtQuick.Window
import Qt.labs.qmlmodels
import ferrow.models
import qml

Window {
    id: window

    property bool bare: false
    readonly property alias widgets: widgets

    height: 800
    visible: true
    width: 1400

    WidgetsListModel {
        id: widgets
    }
    GridView {
        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        cellHeight: 360
        cellWidth: 340
        model: widgets

        delegate: DelegateChooser {
            role: "type"

            DelegateChoice {
                roleValue: WidgetsListModel.DataList
                WidgetDataListDelegate {
                    required property var model
                    height: 350
                    name: model.name
                    widgetModel: window.bare ? null : model.widgetModel
                    width: 330
                }
            }
            DelegateChoice {
                roleValue: WidgetsListModel.QuickAccess
                WidgetQuickAccessDelegate {
                    required property var model
                    height: 350
                    name: model.name
                    widgetModel: window.bare ? null : model.widgetModel
                    width: 330
                }
            }
            DelegateChoice {
                roleValue: WidgetsListModel.BarChart
                WidgetBarChartDelegate {
                    required property var model
                    height: 350
                    name: model.name
                    showTimeSelectors: !window.bare && model.widgetModel.showTimeSelectors
                    widgetModel: window.bare ? null : model.widgetModel
                    width: 330
                }
            }
            DelegateChoice {
                roleValue: WidgetsListModel.PieChart
                WidgetPieChartDelegate {
                    required property var model
                    height: 350
                    name: model.name
                    widgetModel: window.bare ? null : model.widgetModel
                    width: 330
                }
            }
        }
    }
}
)";

const QStringList allWidgets { QStringLiteral("QuickAccess"), QStringLiteral("DriversAndEquipment"),
    QStringLiteral("Orders"), QStringLiteral("Dispatch"), QStringLiteral("DailyGross"),
    QStringLiteral("TopTenRoutes"), QStringLiteral("TopTenCustomers") };

struct Session
{
    std::unique_ptr<SessionFixture> fixture;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    WidgetsListModel *widgets = nullptr;
    QString error;
};
Session *session = nullptr;

void setUp()
{
    session = new Session;
    if (!RecordWindowBench::startSignedIn(session->fixture, &session->error))
        return;
    ConfigurationManager::getInstance()->setTemporaryValue(ConfigurationManager::ActiveWidgets, allWidgets, 0);
    session->engine = std::make_unique<QQmlEngine>();
    QuickTestSetup::prepareEngine(session->engine.get());
    QQmlComponent component(session->engine.get());
    component.setData(gridSource, QUrl(QStringLiteral("qrc:/bench/DashboardGrid.qml")));
    session->window.reset(qobject_cast<QQuickWindow *>(component.create()));
    if (!session->window) {
        session->error = component.errorString();
        return;
    }
    session->widgets = qobject_cast<WidgetsListModel *>(session->window->property("widgets").value<QObject *>());
    if (!session->widgets || session->widgets->rowCount() != allWidgets.size())
        session->error = QStringLiteral("the widget list does not hold the seven widgets");
}

// The scenes of the charts under `item`.
void collectChartScenes(QQuickItem *item, QList<QGraphicsScene *> &scenes)
{
    if (item->inherits("DeclarativeChart")) {
        if (auto *scene = item->findChild<QGraphicsScene *>(QString(), Qt::FindDirectChildrenOnly))
            scenes.append(scene);
    }
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        collectChartScenes(child, scenes);
}

// What a rebuild has drawn: its frames, and its charts' pictures. A chart
// draws its scene into its picture in a queued call after the scene reports
// a change, and the picture shows in the frame after it. Shared with the
// calls still queued when a rebuild gives up waiting.
struct Drawn
{
    int frames = 0;
    int picturesPending = 0;
    int framesAtPictures = -1;
};

// Rebuilds the list and waits for the frame after the grid has shown it:
// with models, after every widget's first load as well, and after the
// pictures its charts (those with room, so with data) drew of what they
// were given.
bool rebuildAndDraw(bool bare)
{
    const auto drawn = std::make_shared<Drawn>();
    int framesAtDone = -1;
    const auto counting = QObject::connect(session->window.get(), &QQuickWindow::frameSwapped,
        session->window.get(), [drawn] { ++drawn->frames; });
    QMetaObject::invokeMethod(session->widgets, "load");
    QList<QGraphicsScene *> scenes;
    collectChartScenes(session->window->contentItem(), scenes);
    QList<QMetaObject::Connection> watchingScenes;
    for (QGraphicsScene *scene : std::as_const(scenes)) {
        auto *chart = qobject_cast<QQuickItem *>(scene->parent());
        // Connected after the chart's own drawing call is queued: this one
        // runs after it.
        watchingScenes.append(QObject::connect(scene, &QGraphicsScene::changed, scene, [drawn, chart] {
            if (!chart || chart->width() <= 0 || chart->height() <= 0)
                return;
            ++drawn->picturesPending;
            QMetaObject::invokeMethod(
                session->window.get(),
                [drawn] {
                    --drawn->picturesPending;
                    drawn->framesAtPictures = drawn->frames;
                },
                Qt::QueuedConnection);
        }));
    }
    QList<WidgetModel *> models;
    for (int row = 0; row < session->widgets->rowCount(); ++row)
        models.append(qobject_cast<WidgetModel *>(session->widgets
                ->data(session->widgets->index(row), WidgetsListModel::WidgetModelRole)
                .value<QObject *>()));
    // The widgets whose first load has ended; the tiles count once listed.
    QSet<WidgetModel *> loaded;
    QSet<WidgetModel *> started;
    // The frames drawn when the last widget's answer was in. It is taken in
    // the signal that tells it, not in the next check: a frame drawn
    // between the two may already show every answer, and no frame may
    // follow it.
    const auto noteWhetherAllAreIn = [&] {
        if (framesAtDone >= 0)
            return;
        for (WidgetModel *model : std::as_const(models)) {
            const bool tiles = qobject_cast<QuickAccessModel *>(model) != nullptr;
            if (tiles ? model->rowCount() == 0 : !loaded.contains(model))
                return;
        }
        framesAtDone = drawn->frames;
    };
    QList<QMetaObject::Connection> watching;
    for (WidgetModel *model : models) {
        // The grid may have made its cells, and so started their loads,
        // within the reset.
        if (model->loading())
            started.insert(model);
        watching.append(QObject::connect(model, &WidgetModel::loadingChanged, model, [&, model] {
            if (model->loading())
                started.insert(model);
            else if (started.contains(model))
                loaded.insert(model);
            noteWhetherAllAreIn();
        }));
        if (qobject_cast<QuickAccessModel *>(model)) {
            watching.append(QObject::connect(model, &QAbstractItemModel::rowsInserted, model, noteWhetherAllAreIn));
            watching.append(QObject::connect(model, &QAbstractItemModel::modelReset, model, noteWhetherAllAreIn));
        }
    }
    // The bare frames have nothing to wait for but the reset's frame.
    if (bare)
        framesAtDone = drawn->frames;
    else
        noteWhetherAllAreIn();
    const bool done = RecordWindowBench::waitFor([&] {
        return framesAtDone >= 0 && drawn->frames > framesAtDone && drawn->picturesPending == 0
            && drawn->frames > drawn->framesAtPictures;
    });
    for (const auto &connection : std::as_const(watching))
        QObject::disconnect(connection);
    for (const auto &connection : std::as_const(watchingScenes))
        QObject::disconnect(connection);
    QObject::disconnect(counting);
    return done;
}

void run(benchmark::State &state, bool bare)
{
    if (!session->error.isEmpty()) {
        state.SkipWithError(session->error.toUtf8().constData());
        return;
    }
    session->window->setProperty("bare", bare);
    // One rebuild that does not count.
    if (!rebuildAndDraw(bare)) {
        state.SkipWithError("the dashboard did not load and show in time");
        return;
    }
    for (auto _ : state) {
        if (!rebuildAndDraw(bare)) {
            state.SkipWithError("the dashboard did not load and show in time");
            break;
        }
    }
}

// Each iteration rebuilds the bare frames, then the widgets, each timed
// after one rebuild of its own kind that does not count (so that each
// timed rebuild replaces cells of its own kind, as in the separate runs);
// the iteration's time is the widgets' rebuild.
void dashboardInTurn(benchmark::State &state)
{
    if (!session->error.isEmpty()) {
        state.SkipWithError(session->error.toUtf8().constData());
        return;
    }
    std::vector<double> framesTimes;
    std::vector<double> widgetsTimes;
    for (auto _ : state) {
        for (const bool bare : { true, false }) {
            session->window->setProperty("bare", bare);
            QElapsedTimer clock;
            bool done = rebuildAndDraw(bare);
            if (done) {
                clock.start();
                done = rebuildAndDraw(bare);
            }
            if (!done) {
                state.SkipWithError("the dashboard did not load and show in time");
                return;
            }
            (bare ? framesTimes : widgetsTimes).push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        state.SetIterationTime(widgetsTimes.back() / 1000);
    }
    Median::compare(
        state, "times_frames", { "widgets_median_ms", widgetsTimes }, { "frames_median_ms", framesTimes });
}

void dashboardFrames(benchmark::State &state)
{
    run(state, true);
}
void dashboardWidgets(benchmark::State &state)
{
    run(state, false);
}
// The median of 20 single rebuilds.
BENCHMARK(dashboardFrames)
    ->Iterations(1)
    ->Repetitions(int(Smoke::iterations(20)))
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(dashboardWidgets)
    ->Iterations(1)
    ->Repetitions(int(Smoke::iterations(20)))
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(dashboardInTurn)->UseManualTime()->Iterations(Smoke::iterations(20))->Unit(benchmark::kMillisecond);

} // namespace

// The window, the engine and the service go while the application lives.
void tearDown()
{
    delete session;
    session = nullptr;
}

int main(int argc, char **argv)
{
    QtWebEngineQuick::initialize();
    return BenchmarkMain::run(argc, argv, BenchmarkMain::Application::Widgets, setUp, tearDown);
}
