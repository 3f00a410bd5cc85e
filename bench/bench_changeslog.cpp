// A change-log entry whose states hold 5,000 "field=value" parts each, shown
// in its record window signed in to the local service as a demo user: from
// the model's `loaded` until the web page has drawn the side-by-side view
// (a reload of the open window, so the difference page has loaded once),
// against the page's own diffUsingJS called with the same texts in the same
// page (the *Script figure, measured beside in the same run).
//
// Goal: the view after `loaded` takes at most 1.3 times the bare script call.
#include "common/QuickTestSetup.h"
#include "common/RecordWindowBench.h"
#include "common/SessionFixture.h"
#include "models/edit/EditModel.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include "common/BenchmarkMain.h"

#include "common/Smoke.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Opens the entry through the window factory and calls the difference
// page's script straight, counting the calls that have finished.
const char openerSource[] = R"(
import QtQuick
import qml
import ferrow.utils

QtObject {
    property int scriptsDone: 0

    function open(name, id) {
        const window = WindowFactory.editViewWindow(name, id, null);
        WindowFactory.showWindow(window);
        return window;
    }
    function close(window) {
        window.destroy();
    }
    function script(page) {
        const model = page.editModel;
        page.diffView.runJavaScript("diffUsingJS(\"" + model.before + "\", \"" + model.after + "\");", () => ++scriptsDone);
    }
}
)";

struct Session
{
    std::unique_ptr<SessionFixture> fixture;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> opener;
    QQuickWindow *window = nullptr;
    QObject *page = nullptr;
    EditModel *model = nullptr;
    QString id;
    QString error;
};
Session *session = nullptr;

// A state of `parts` parts; every seventh differs between before and after.
QString state(int parts, bool after)
{
    QStringList out;
    out.reserve(parts);
    for (int i = 0; i < parts; ++i)
        out << QStringLiteral("field%1=%2").arg(i).arg(after && i % 7 == 0 ? i * 3 : i);
    return out.join(u';');
}

int drawsDone()
{
    return session->page->property("drawsDone").toInt();
}

void setUp()
{
    session = new Session;
    if (!RecordWindowBench::startSignedIn(session->fixture, &session->error))
        return;
    const int parts = int(Smoke::size(5000, 200));
    const QVariantList added = session->fixture->server().addRecords(session->fixture->tenant(),
        QStringLiteral("changes-logs"),
        QVariantMap { { "TableName", "drivers" }, { "RecordID", 1 }, { "Action", "U" }, { "UserID", 1 },
            { "Email", "admin@northwind.example.com" }, { "CreatedAt", "2026-12-20T10:15:00Z" },
            { "stateBefore", state(parts, false) }, { "stateAfter", state(parts, true) } });
    session->id = added.isEmpty() ? QString() : added.first().toMap().value("id").toString();
    if (session->id.isEmpty()) {
        session->error = QStringLiteral("the entry was not stored");
        return;
    }
    session->engine = std::make_unique<QQmlEngine>();
    QuickTestSetup::prepareEngine(session->engine.get());
    QQmlComponent component(session->engine.get());
    component.setData(openerSource, QUrl(QStringLiteral("qrc:/bench/Opener.qml")));
    session->opener.reset(component.create());
    if (!session->opener) {
        session->error = component.errorString();
        return;
    }
    session->window = qobject_cast<QQuickWindow *>(
        RecordWindowBench::call(session->opener.get(), "open", QStringLiteral("changes_log"), session->id));
    QObject *host = session->window ? session->window->property("page").value<QObject *>() : nullptr;
    session->model = host ? qobject_cast<EditModel *>(host->property("editModel").value<QObject *>()) : nullptr;
    // The first view: the entry and the difference page both loaded.
    const bool shown = session->model && RecordWindowBench::waitFor([host] {
        session->page = host->property("item").value<QObject *>();
        return session->page && session->page->property("drawsDone").toInt() > 0;
    });
    if (!shown)
        session->error = QStringLiteral("the entry's view was not drawn in time");
}

void fail(benchmark::State &state, const char *text)
{
    state.SkipWithError(text);
}

void changesLogView(benchmark::State &state)
{
    if (!session->error.isEmpty())
        return fail(state, session->error.toUtf8().constData());
    QElapsedTimer timer;
    const auto connection = QObject::connect(session->model, &EditModel::loaded, [&timer] { timer.start(); });
    for (auto _ : state) {
        const int before = drawsDone();
        timer.invalidate();
        session->model->load(session->id);
        if (!RecordWindowBench::waitFor([before] { return drawsDone() > before; }) || !timer.isValid()) {
            fail(state, "the view was not drawn again in time");
            break;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    QObject::disconnect(connection);
}

void changesLogViewScript(benchmark::State &state)
{
    if (!session->error.isEmpty())
        return fail(state, session->error.toUtf8().constData());
    for (auto _ : state) {
        const int before = session->opener->property("scriptsDone").toInt();
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(session->opener.get(), "script", Q_ARG(QVariant, QVariant::fromValue(session->page)));
        if (!RecordWindowBench::waitFor(
                [before] { return session->opener->property("scriptsDone").toInt() > before; })) {
            fail(state, "the script did not finish in time");
            break;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}

BENCHMARK(changesLogViewScript)->Iterations(Smoke::iterations(20))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(changesLogView)->Iterations(Smoke::iterations(20))->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

// The window, the engine and the service go while the application lives.
void tearDown()
{
    if (session && session->window)
        RecordWindowBench::closeWindow(session->opener.get(), session->window);
    delete session;
    session = nullptr;
}

int main(int argc, char **argv)
{
    QtWebEngineQuick::initialize();
    return BenchmarkMain::run(argc, argv, BenchmarkMain::Application::Gui, setUp, tearDown);
}
