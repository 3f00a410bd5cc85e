// Opening truck 101's Inbound vehicle inspection in its record window: from
// the window factory's call until the record model reports `loaded`, the
// Outbound copy has come and the window has drawn a frame after it, signed
// in to the local service as a demo user.
//
// Goal: at most 2 times plainGrid, one window holding the same grid of plain
// text fields and check boxes (the five columns of 31 checklist rows and the
// rows above them) bound to a JavaScript object, made in the same run. Each
// figure starts after one opening that does not count.
#include "common/QuickTestSetup.h"
#include "common/RecordWindowBench.h"
#include "common/SessionFixture.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/lists/HttpListRequest.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QUrlQuery>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include "common/BenchmarkMain.h"

#include "common/Smoke.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The two functions are called by name through RecordWindowBench::call. QML's destroy() only
// schedules the deletion, so close() leaves the window alive until deferred deletes are processed,
// which RecordWindowBench::closeWindow does right after calling it.
const char openerSource[] = R"(
import QtQuick
import qml
import ferrow.utils

QtObject {
    function open(name, id) {
        const window = WindowFactory.editViewWindow(name, id, null);
        WindowFactory.showWindow(window);
        return window;
    }
    function close(window) {
        window.page.d.modified = false;
        window.destroy();
    }
}
)";

// The same grid without the program's controls: plain fields bound to an object.
const char plainSource[] = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Window {
    property var record: ({})
    width: 810
    height: 670
    visible: true

    Flickable {
        anchors.fill: parent
        contentHeight: grid.implicitHeight

        GridLayout {
            id: grid
            columns: 5
            Repeater {
                model: 35 * 5
                delegate: Loader {
                    required property int index
                    sourceComponent: index % 5 === 0 ? label : (index % 5 === 1 || index % 5 === 3) ? check : field
                }
            }
        }
    }
    Component {
        id: label
        Label { text: "Item" }
    }
    Component {
        id: check
        CheckBox { checked: !!record.flag }
    }
    Component {
        id: field
        TextField { text: record.comment || ""; implicitWidth: 230 }
    }
}
)";

// What both benchmarks share, filled once by setUp() and freed by tearDown(). Members are
// destroyed in reverse order, so the opener goes before the engine it was created in, and the
// engine before the signed-in session; keep this order when adding members.
struct Session
{
    std::unique_ptr<SessionFixture> fixture;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> opener;
    QString inboundId;
    // Empty means the set-up succeeded. The benchmarks test it before they touch the engine or the
    // opener, which stay null when set-up stops early.
    QString error;
};
// A plain pointer, so that the engine and its objects are deleted in tearDown(), while the
// application object still exists, and not during static destruction.
Session *session = nullptr;

// Truck 101's Inbound inspection; "" when none.
QString inboundOfTruck101()
{
    QUrlQuery query;
    HttpListRequest::bindFields(query, { QStringLiteral("id"), QStringLiteral("type"), QStringLiteral("truckUnitNumber") });
    // Only the first page of 200 rows is searched; an inspection beyond it counts as not found.
    HttpListRequest::bindPageAndLimit(query, 1, 200);
    HttpListRequest request;
    request.getList(QStringLiteral("vehicle-inspections"), query);
    const HttpResult result = HttpTestSupport::waitForResult(request);
    if (!result.isSuccess() || !result.parser)
        return {};
    // An empty row marks the end of the list. The first row that matches both type and truck wins.
    for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
        if (row.value(QStringLiteral("type")).toString() == QLatin1String("Inbound")
            && row.value(QStringLiteral("truckUnitNumber")).toString() == QLatin1String("101"))
            return row.value(QStringLiteral("id")).toString();
    return {};
}

// Each failing step leaves its reason in session->error and stops. The session object is made
// first, so the benchmarks and tearDown() find one after a failure too.
void setUp()
{
    session = new Session;
    if (!RecordWindowBench::startSignedIn(session->fixture, &session->error))
        return;
    session->inboundId = inboundOfTruck101();
    if (session->inboundId.isEmpty()) {
        session->error = QStringLiteral("the demo Inbound inspection of truck 101 was not found");
        return;
    }
    session->engine = std::make_unique<QQmlEngine>();
    QuickTestSetup::prepareEngine(session->engine.get());
    QQmlComponent component(session->engine.get());
    component.setData(openerSource, QUrl(QStringLiteral("qrc:/bench/Opener.qml")));
    // A component that failed to compile gives a null object here, and its messages become the
    // set-up error.
    session->opener.reset(component.create());
    if (!session->opener)
        session->error = component.errorString();
}

// Times WindowFactory's opening of the record until it is loaded, drawn and has its second
// mileage. Closing the window is kept out of the figure.
void inboundInspection(benchmark::State &state)
{
    if (!session->error.isEmpty()) {
        state.SkipWithError(session->error.toUtf8().constData());
        return;
    }
    // Opens one window and gives null when any stage fails or runs out of time, so the warm-up and
    // the timed loop share the same end condition.
    auto open = [&]() -> QQuickWindow * {
        auto *window = qobject_cast<QQuickWindow *>(RecordWindowBench::call(
            session->opener.get(), "open", QStringLiteral("vehicle_inspections"), session->inboundId));
        if (!window || !RecordWindowBench::waitLoadedAndDrawn(window))
            return nullptr;
        // The arrival of the Outbound copy has no signal here: it is recognised by miles2 rising
        // above zero, polled on the page's edit model.
        QObject *model = window->property("page").value<QObject *>();
        model = model ? model->property("editModel").value<QObject *>() : nullptr;
        if (!model || !RecordWindowBench::waitFor([model] { return model->property("miles2").toInt() > 0; }))
            return nullptr;
        return window;
    };
    // The uncounted opening takes the one-time costs, such as compiling the window's QML in this
    // engine, so the loop measures repeated openings.
    QQuickWindow *first = open();
    if (!first) {
        state.SkipWithError("the inspection did not load and show in time");
        return;
    }
    RecordWindowBench::closeWindow(session->opener.get(), first);
    for (auto _ : state) {
        QQuickWindow *window = open();
        if (!window) {
            state.SkipWithError("the inspection did not load and show in time");
            // SkipWithError does not leave the loop by itself, so the break is needed before the
            // null window is used.
            break;
        }
        // The window is deleted with the clock stopped, and before the next opening, so there is
        // one inspection window at a time.
        state.PauseTiming();
        RecordWindowBench::closeWindow(session->opener.get(), window);
        state.ResumeTiming();
    }
}

// The reference figure. The grid has 35 * 5 = 175 cells, and index % 5 picks the kind: 0 a label,
// 1 and 3 a check box, 2 and 4 a text field. Index 7, for example, gives 2, a text field. The
// component is built once outside the loop, so an iteration covers making the objects and drawing
// them.
void plainGrid(benchmark::State &state)
{
    if (!session->error.isEmpty()) {
        state.SkipWithError(session->error.toUtf8().constData());
        return;
    }
    QQmlComponent component(session->engine.get());
    component.setData(plainSource, QUrl(QStringLiteral("qrc:/bench/PlainGrid.qml")));
    for (auto _ : state) {
        std::unique_ptr<QObject> made(component.create());
        auto *window = qobject_cast<QQuickWindow *>(made.get());
        if (!window) {
            state.SkipWithError(component.errorString().toUtf8().constData());
            break;
        }
        bool drawn = false;
        // With the window as context the lambda runs in the window's thread, even when
        // frameSwapped comes from a render thread, so the plain bool needs no lock.
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&drawn] { drawn = true; });
        if (!RecordWindowBench::waitFor([&drawn] { return drawn; })) {
            state.SkipWithError("the grid was not drawn in time");
            break;
        }
        // As in inboundInspection, destroying the window is not timed.
        state.PauseTiming();
        made.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(plainGrid)->Iterations(Smoke::iterations(10))->Unit(benchmark::kMillisecond);
BENCHMARK(inboundInspection)->Iterations(Smoke::iterations(10))->Unit(benchmark::kMillisecond);

} // namespace

// Runs while the application object still exists, which the QML engine and windows need for their
// destruction.
void tearDown()
{
    delete session;
    session = nullptr;
}

int main(int argc, char **argv)
{
    // Qt requires this call before the application object is created, and BenchmarkMain::run
    // creates it.
    QtWebEngineQuick::initialize();
    return BenchmarkMain::run(argc, argv, BenchmarkMain::Application::Gui, setUp, tearDown);
}
