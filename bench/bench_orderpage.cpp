// Opening a stored order in its record window: from the window factory's
// call until the order model reports `loaded` and the window has drawn its
// first frame after it, signed in to the local service as a demo user.
//
// Goal: the order page opens in at most 1.3 times the same page with its
// twelve other tabs left out (bare Items in their place; openWithoutTabs,
// measured beside in the same run), so the tabs made on first click cost the
// opening next to nothing. openAndClickEveryTab adds a click on each tab
// after the first frame, every click drawn, for the figure a user sees who
// walks through the whole order; its goal, under 2 times the opening, is
// read from walkInTurn, which takes the two in turn. The page without its
// tabs is read from its text while the program's page comes precompiled,
// which favours the latter a little; each figure starts after one opening
// that does not count.
#include "common/QuickTestSetup.h"
#include "common/RecordWindowBench.h"
#include "common/SessionFixture.h"
#include "models/edit/EditModel.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/lists/HttpListRequest.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include "common/BenchmarkMain.h"

#include "common/Median.h"
#include "common/Smoke.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Opens and closes record windows through the program's window factory.
const char openerSource[] = R"(
import QtQuick
import qml
import ferrow.utils

QtObject {
    function open(id) {
        const window = WindowFactory.editViewWindow("orders", id, null);
        WindowFactory.showWindow(window);
        return window;
    }
    function clickTab(window, row) {
        window.page.tabPanel.activate(row);
    }
    function tabCount(window) {
        return window.page.item.tabPanelModel.data.length;
    }
    function close(window) {
        window.page.d.modified = false;
        window.destroy();
    }
}
)";

struct Session
{
    std::unique_ptr<SessionFixture> fixture;
    RecordWindowBench::BarePageInterceptor interceptor { QStringLiteral("/qml/pages/edit/OrderPage.qml") };
    QTemporaryDir bareDir;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> opener;
    QString orderId;
    QString error;
};
Session *session = nullptr;

// The order page's text with each tab other than General turned into a bare
// Item of the same id (whatever else the tab is given); empty when the page
// no longer reads as expected.
QString barePageText()
{
    QFile file(QStringLiteral(":/qml/pages/edit/OrderPage.qml"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression tab(QStringLiteral(R"(\bOrder(?!General)\w+Tab\s*\{)"));
    static const QRegularExpression id(QStringLiteral(R"(^\s*id:\s*(\w+)\s*$)"),
        QRegularExpression::MultilineOption);
    int replaced = 0;
    QString out;
    qsizetype from = 0;
    for (auto it = tab.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedStart() < from)
            continue; // inside a tab already replaced
        // The tab's block, to its matching brace.
        qsizetype end = match.capturedEnd();
        for (int depth = 1; end < text.size() && depth > 0; ++end) {
            if (text.at(end) == u'{')
                ++depth;
            else if (text.at(end) == u'}')
                --depth;
        }
        const QString block = text.mid(match.capturedStart(), end - match.capturedStart());
        const QRegularExpressionMatch named = id.match(block);
        if (!named.hasMatch())
            return {};
        out += QStringView(text).mid(from, match.capturedStart() - from);
        out += QStringLiteral("Item {\n            id: %1\n        }").arg(named.captured(1));
        from = end;
        ++replaced;
    }
    out += QStringView(text).mid(from);
    return replaced == 12 ? out : QString();
}

// A stored demo order of the signed-in company, one with a truck and its
// drivers when there is one; "" and the reason when there is none.
QString demoOrderId(QString *error)
{
    QUrlQuery query;
    HttpListRequest::bindFields(query, { QStringLiteral("id"), QStringLiteral("truckId") });
    HttpListRequest::bindPageAndLimit(query, 1, 200);
    HttpListRequest request;
    request.getList(QStringLiteral("orders"), query);
    const HttpResult result = HttpTestSupport::waitForResult(request);
    if (!result.isSuccess() || !result.parser) {
        *error = QStringLiteral("the orders list failed: ") + result.errorText;
        return {};
    }
    QString first;
    for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
        if (first.isEmpty())
            first = row.value(QStringLiteral("id")).toString();
        if (row.value(QStringLiteral("truckId")).toLongLong() > 0)
            return row.value(QStringLiteral("id")).toString();
    }
    if (first.isEmpty())
        *error = QStringLiteral("no stored order");
    return first;
}

void setUp()
{
    session = new Session;
    if (!RecordWindowBench::startSignedIn(session->fixture, &session->error))
        return;
    session->orderId = demoOrderId(&session->error);
    if (session->orderId.isEmpty())
        return;
    RecordWindowBench::makeEngine(session->interceptor, session->bareDir, QStringLiteral("OrderPage.qml"),
        barePageText(), openerSource, session->engine, session->opener, &session->error);
}

QObject *call(const char *function, const QVariant &first, const QVariant &second = {})
{
    return RecordWindowBench::call(session->opener.get(), function, first, second);
}

// Opens the stored order and waits for `loaded` and the next frame; the window.
QQuickWindow *openOrder(benchmark::State &state)
{
    auto *window = qobject_cast<QQuickWindow *>(call("open", session->orderId));
    if (!window) {
        state.SkipWithError("no record window");
        return nullptr;
    }
    int frames = 0;
    int framesAtLoad = -1;
    const QMetaObject::Connection counting
        = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { ++frames; });
    QMetaObject::Connection loading;
    QObject *page = window->property("page").value<QObject *>();
    const bool shown = RecordWindowBench::waitFor([&] {
        auto *model
            = page ? qobject_cast<EditModel *>(page->property("editModel").value<QObject *>()) : nullptr;
        if (model && !loading)
            loading = QObject::connect(model, &EditModel::loaded, window, [&] { framesAtLoad = frames; });
        return framesAtLoad >= 0 && page->property("item").value<QObject *>() && frames > framesAtLoad;
    });
    QObject::disconnect(counting);
    QObject::disconnect(loading);
    if (!shown) {
        state.SkipWithError("the order did not load and show in time");
        return nullptr;
    }
    return window;
}

// Clicks every tab after the first, each click drawn.
void clickEveryTab(QQuickWindow *window)
{
    QVariant tabs;
    QMetaObject::invokeMethod(session->opener.get(), "tabCount", Q_RETURN_ARG(QVariant, tabs),
        Q_ARG(QVariant, QVariant::fromValue<QObject *>(window)));
    for (int row = 1; row < tabs.toInt(); ++row) {
        int frames = 0;
        const QMetaObject::Connection counting
            = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { ++frames; });
        call("clickTab", QVariant::fromValue<QObject *>(window), row);
        window->update();
        RecordWindowBench::waitFor([&] { return frames > 0; });
        QObject::disconnect(counting);
    }
}

void closeWindow(QQuickWindow *window)
{
    RecordWindowBench::closeWindow(session->opener.get(), window);
}

// One opening of the order, of the bare page or the whole one, its tabs
// walked or not, and its closing, which the figure leaves out; the
// milliseconds until it was drawn (and walked), negative when it failed.
// `counted` is false outside the benchmark's loop, where its timing cannot
// pause.
double openOnce(benchmark::State &state, bool bare, bool clickTabs, bool counted = true)
{
    QElapsedTimer clock;
    clock.start();
    session->interceptor.bare = bare;
    QQuickWindow *window = openOrder(state);
    session->interceptor.bare = false;
    if (!window)
        return -1;
    if (clickTabs)
        clickEveryTab(window);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (counted)
        state.PauseTiming();
    closeWindow(window);
    if (counted)
        state.ResumeTiming();
    return ms;
}

// The engine's cache knows the page by its address, whichever text it was
// handed: emptied, then filled again by one opening that does not count and
// does what the figure measures, its tabs clicked too when they are (their
// documents compiled and the caches of their first use filled there, not in
// one of the measured walks); false when it failed.
bool warmUp(benchmark::State &state, bool bare, bool clickTabs)
{
    session->engine->clearComponentCache();
    return openOnce(state, bare, clickTabs, false) >= 0;
}

bool ready(benchmark::State &state)
{
    if (session->error.isEmpty())
        return true;
    state.SkipWithError(session->error.toUtf8().constData());
    return false;
}

void run(benchmark::State &state, bool bare, bool clickTabs)
{
    if (!ready(state) || !warmUp(state, bare, clickTabs))
        return;
    for (auto _ : state) {
        if (openOnce(state, bare, clickTabs) < 0)
            break;
    }
}

void openWithoutTabs(benchmark::State &state)
{
    run(state, true, false);
}
void openOrderPage(benchmark::State &state)
{
    run(state, false, false);
}
void openAndClickEveryTab(benchmark::State &state)
{
    run(state, false, true);
}
// The opening and the walk through every tab taken in turn, the walk's
// median against the opening's (`times_open`): the separate benchmarks run
// one after the other, and the machine's pace moved the opening alone by a
// fifth between them. Each timed opening or walk comes after one of its own
// kind that does not count, as in the separate benchmarks: a walked window
// leaves more behind it (its tabs' objects to collect, the map's web view
// to end) for whatever comes next. The iteration's time is the walk's.
void walkInTurn(benchmark::State &state)
{
    if (!ready(state) || !warmUp(state, false, true))
        return;
    std::vector<double> opens;
    std::vector<double> walks;
    for (auto _ : state) {
        for (const bool walk : { false, true }) {
            // The one that does not count, then the one timed.
            if (openOnce(state, false, walk) < 0)
                return;
            const double ms = openOnce(state, false, walk);
            if (ms < 0)
                return;
            (walk ? walks : opens).push_back(ms);
        }
        state.SetIterationTime(walks.back() / 1000);
    }
    Median::compare(state, "times_open", { "walk_median_ms", walks }, { "open_median_ms", opens });
}

BENCHMARK(openWithoutTabs)->Iterations(Smoke::iterations(30))->Unit(benchmark::kMillisecond);
BENCHMARK(openOrderPage)->Iterations(Smoke::iterations(30))->Unit(benchmark::kMillisecond);
BENCHMARK(openAndClickEveryTab)->Iterations(Smoke::iterations(10))->Unit(benchmark::kMillisecond);
BENCHMARK(walkInTurn)->UseManualTime()->Iterations(Smoke::iterations(10))->Unit(benchmark::kMillisecond);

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
