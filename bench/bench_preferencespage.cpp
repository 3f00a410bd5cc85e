// Opening the preferences ("config") window: from the window factory's call
// until the preferences model reports `loaded` and the window has drawn its
// first frame after it, signed in to the local service as the demo
// administrator.
//
// Goal: the page opens in at most 1.5 times the same page whose Accounting,
// RC/BOL and Message Templates tabs are surely left to their first click
// (withoutStartTabs, measured beside in the same run: any activation of
// them at start is taken out of the page's text), so the tabs the user has
// not opened cost the opening little. The bare page is read from its text
// while the program's page comes precompiled, which favours the latter a
// little; each figure starts after one opening that does not count.
#include "common/QuickTestSetup.h"
#include "common/RecordWindowBench.h"
#include "common/SessionFixture.h"

#include <QFile>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include "common/BenchmarkMain.h"

#include "common/Smoke.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const char pagePath[] = "/qml/pages/edit/PreferencesPage.qml";

// Opens and closes record windows through the program's window factory.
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
    function click(window, row) {
        window.page.tabPanel.activate(row);
    }
    function close(window) {
        window.page.d.modified = false;
        window.destroy();
    }
}
)";

// Hands out the bare page while `bare` is set.
class BarePageInterceptor : public QQmlAbstractUrlInterceptor
{
public:
    bool bare = false;
    QUrl bareUrl;

    QUrl intercept(const QUrl &url, DataType type) override
    {
        if (bare && type == QmlFile && url.scheme() == u"qrc" && url.path() == QLatin1String(pagePath))
            return bareUrl;
        return url;
    }
};

struct Session
{
    std::unique_ptr<SessionFixture> fixture;
    BarePageInterceptor interceptor;
    QTemporaryDir bareDir;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> opener;
    QString error;
};
Session *session = nullptr;

// The page's text with any start activation of the three tabs left out;
// empty when the page no longer has their loaders.
QString barePageText()
{
    QFile file(u':' + QLatin1String(pagePath));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    for (const char *loader : { "accountingLoader", "rcBolLoader", "messagesTemplateLoader" }) {
        if (!text.contains(QStringLiteral("id: %1\n").arg(QLatin1String(loader))))
            return {};
        text.remove(QStringLiteral("        %1.active = true;\n").arg(QLatin1String(loader)));
    }
    return text;
}

void setUp()
{
    session = new Session;
    if (!RecordWindowBench::startSignedIn(session->fixture, &session->error))
        return;
    const QString bare = barePageText();
    QFile bareFile(session->bareDir.filePath(QStringLiteral("PreferencesPage.qml")));
    if (bare.isEmpty() || !bareFile.open(QIODevice::WriteOnly)) {
        session->error = QStringLiteral("the preferences page's tab loaders were not found");
        return;
    }
    bareFile.write(bare.toUtf8());
    bareFile.close();
    session->interceptor.bareUrl = QUrl::fromLocalFile(bareFile.fileName());

    session->engine = std::make_unique<QQmlEngine>();
    QuickTestSetup::prepareEngine(session->engine.get());
    session->engine->addUrlInterceptor(&session->interceptor);
    QQmlComponent component(session->engine.get());
    component.setData(openerSource, QUrl(QStringLiteral("qrc:/bench/Opener.qml")));
    session->opener.reset(component.create());
    if (!session->opener)
        session->error = component.errorString();
}

// Opens the window and waits for `loaded` and the next frame; the window.
QQuickWindow *openPreferences(benchmark::State &state)
{
    auto *window = qobject_cast<QQuickWindow *>(
        RecordWindowBench::call(session->opener.get(), "open", QStringLiteral("config"), QString()));
    if (!window) {
        state.SkipWithError("no preferences window");
        return nullptr;
    }
    if (!RecordWindowBench::waitLoadedAndDrawn(window)) {
        state.SkipWithError("the preferences did not load and show in time");
        return nullptr;
    }
    return window;
}

void run(benchmark::State &state, bool bare)
{
    if (!session->error.isEmpty()) {
        state.SkipWithError(session->error.toUtf8().constData());
        return;
    }
    // The engine's cache knows the page by its address, whichever text it
    // was handed: emptied, then filled again by one opening that does not count.
    session->interceptor.bare = bare;
    session->engine->clearComponentCache();
    QQuickWindow *first = openPreferences(state);
    if (!first) {
        session->interceptor.bare = false;
        return;
    }
    RecordWindowBench::closeWindow(session->opener.get(), first);
    for (auto _ : state) {
        QQuickWindow *window = openPreferences(state);
        if (!window)
            break;
        state.PauseTiming();
        RecordWindowBench::closeWindow(session->opener.get(), window);
        state.ResumeTiming();
    }
    session->interceptor.bare = false;
}

// The first clicks of the Accounting, RC/BOL and Message Templates tabs of
// an opened page, each until the window has drawn the next frame: what the
// user waits for once a tab is made on its first click. Not a goal; beside
// the openings to show where their cost went.
void firstClicksOfThreeTabs(benchmark::State &state)
{
    if (!session->error.isEmpty()) {
        state.SkipWithError(session->error.toUtf8().constData());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        QQuickWindow *window = openPreferences(state);
        state.ResumeTiming();
        if (!window)
            break;
        for (const int row : { 2, 5, 14 }) {
            int frames = 0;
            const QMetaObject::Connection counting
                = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; });
            RecordWindowBench::call(
                session->opener.get(), "click", QVariant::fromValue<QObject *>(window), row);
            const bool drawn = RecordWindowBench::waitFor([&frames] { return frames > 0; });
            QObject::disconnect(counting);
            if (!drawn) {
                state.SkipWithError("a tab did not show in time");
                break;
            }
        }
        state.PauseTiming();
        RecordWindowBench::closeWindow(session->opener.get(), window);
        state.ResumeTiming();
    }
}

void withoutStartTabs(benchmark::State &state)
{
    run(state, true);
}
void preferencesPage(benchmark::State &state)
{
    run(state, false);
}
BENCHMARK(withoutStartTabs)->Iterations(Smoke::iterations(10))->Unit(benchmark::kMillisecond);
BENCHMARK(preferencesPage)->Iterations(Smoke::iterations(10))->Unit(benchmark::kMillisecond);
BENCHMARK(firstClicksOfThreeTabs)->Iterations(Smoke::iterations(10))->Unit(benchmark::kMillisecond);

} // namespace

// The windows, the engine and the service go while the application lives.
void tearDown()
{
    delete session;
    session = nullptr;
}

int main(int argc, char **argv)
{
    QtWebEngineQuick::initialize();
    return BenchmarkMain::run(argc, argv, BenchmarkMain::Application::Gui, setUp, tearDown);
}
