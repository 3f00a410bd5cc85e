// Opening a stored truck (101) and a stored trailer (5301) in their record
// windows: from the window factory's call until the record model reports
// `loaded` and the window has drawn its first frame after it, signed in to
// the local service as a demo user.
//
// Goal: each page opens in at most 1.3 times the same page with the
// contents of its sub-record tabs left out (bare Items in their place:
// fourteen for the truck, nine for the trailer; the *WithoutTabs figures,
// measured beside in the same run), so the tabs made on first click cost
// the opening next to nothing. The bare page is read from its text while
// the program's page comes precompiled, which favours the latter a little;
// each figure starts after one opening that does not count.
#include "common/QuickTestSetup.h"
#include "common/RecordWindowBench.h"
#include "common/SessionFixture.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/lists/HttpListRequest.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QFile>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include "common/BenchmarkMain.h"

#include "common/Smoke.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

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
    function close(window) {
        window.page.d.modified = false;
        window.destroy();
    }
}
)";

// One record page measured: its window, its page and its stored record.
struct Record
{
    const char *name;       // the record window
    const char *page;       // the page's resource path
    const char *unitNumber; // the demo record
    int subRecordTabs;
    QString id;
    QUrl bareUrl;
};

// Hands out a page without its sub-record tabs while `bare` names it.
class BarePageInterceptor : public QQmlAbstractUrlInterceptor
{
public:
    const Record *bare = nullptr;

    QUrl intercept(const QUrl &url, DataType type) override
    {
        if (bare && type == QmlFile && url.scheme() == u"qrc" && url.path() == QLatin1String(bare->page))
            return bare->bareUrl;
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
    std::array<Record, 2> records { { { "trucks", "/qml/pages/edit/TruckPage.qml", "101", 14, {}, {} },
        { "trailers", "/qml/pages/edit/TrailerPage.qml", "5301", 9, {}, {} } } };
    QString error;
};
Session *session = nullptr;

// The page's text with each sub-record tab's content turned into a bare
// Item of the same id; empty when the page no longer reads as expected.
QString barePageText(const Record &record)
{
    QFile file(u':' + QLatin1String(record.page));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression tab(
        QStringLiteral(R"(Fleet(?:Record|Inspections|Attachments)Tab \{\n {12}id: (\w+)\n.*?\n {8}\})"),
        QRegularExpression::DotMatchesEverythingOption);
    int replaced = 0;
    QString out;
    qsizetype from = 0;
    for (auto it = tab.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(text).mid(from, match.capturedStart() - from);
        out += QStringLiteral("Item {\n            id: %1\n        }").arg(match.captured(1));
        from = match.capturedEnd();
        ++replaced;
    }
    out += QStringView(text).mid(from);
    return replaced == record.subRecordTabs ? out : QString();
}

// The id of the demo record of a list with that unit number; "" when none.
QString demoId(const QString &list, const QString &unitNumber)
{
    QUrlQuery query;
    HttpListRequest::bindFields(query, { QStringLiteral("id"), QStringLiteral("unitNumber") });
    HttpListRequest::bindPageAndLimit(query, 1, 200);
    HttpListRequest request;
    request.getList(list, query);
    const HttpResult result = HttpTestSupport::waitForResult(request);
    if (!result.isSuccess() || !result.parser)
        return {};
    for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
        if (row.value(QStringLiteral("unitNumber")).toString() == unitNumber)
            return row.value(QStringLiteral("id")).toString();
    }
    return {};
}

void setUp()
{
    session = new Session;
    if (!RecordWindowBench::startSignedIn(session->fixture, &session->error))
        return;
    for (Record &record : session->records) {
        record.id = demoId(QLatin1String(record.name), QLatin1String(record.unitNumber));
        const QString bare = barePageText(record);
        QFile bareFile(session->bareDir.filePath(QLatin1String(record.name) + QStringLiteral("Page.qml")));
        if (record.id.isEmpty() || bare.isEmpty() || !bareFile.open(QIODevice::WriteOnly)) {
            session->error = QStringLiteral("the demo %1 %2 or its page's tabs were not found")
                                 .arg(QLatin1String(record.name), QLatin1String(record.unitNumber));
            return;
        }
        bareFile.write(bare.toUtf8());
        bareFile.close();
        record.bareUrl = QUrl::fromLocalFile(bareFile.fileName());
    }

    session->engine = std::make_unique<QQmlEngine>();
    QuickTestSetup::prepareEngine(session->engine.get());
    session->engine->addUrlInterceptor(&session->interceptor);
    QQmlComponent component(session->engine.get());
    component.setData(openerSource, QUrl(QStringLiteral("qrc:/bench/Opener.qml")));
    session->opener.reset(component.create());
    if (!session->opener)
        session->error = component.errorString();
}

// Opens the stored record and waits for `loaded` and the next frame; the window.
QQuickWindow *openRecord(benchmark::State &state, const Record &record)
{
    auto *window = qobject_cast<QQuickWindow *>(
        RecordWindowBench::call(session->opener.get(), "open", QString::fromLatin1(record.name), record.id));
    if (!window) {
        state.SkipWithError("no record window");
        return nullptr;
    }
    if (!RecordWindowBench::waitLoadedAndDrawn(window)) {
        state.SkipWithError("the record did not load and show in time");
        return nullptr;
    }
    return window;
}

void run(benchmark::State &state, const Record &record, bool bare)
{
    if (!session->error.isEmpty()) {
        state.SkipWithError(session->error.toUtf8().constData());
        return;
    }
    // The engine's cache knows the page by its address, whichever text it
    // was handed: emptied, then filled again by one opening that does not count.
    session->interceptor.bare = bare ? &record : nullptr;
    session->engine->clearComponentCache();
    QQuickWindow *first = openRecord(state, record);
    if (!first) {
        session->interceptor.bare = nullptr;
        return;
    }
    RecordWindowBench::closeWindow(session->opener.get(), first);
    for (auto _ : state) {
        QQuickWindow *window = openRecord(state, record);
        if (!window)
            break;
        state.PauseTiming();
        RecordWindowBench::closeWindow(session->opener.get(), window);
        state.ResumeTiming();
    }
    session->interceptor.bare = nullptr;
}

void truckWithoutTabs(benchmark::State &state)
{
    run(state, session->records[0], true);
}
void truckPage(benchmark::State &state)
{
    run(state, session->records[0], false);
}
void trailerWithoutTabs(benchmark::State &state)
{
    run(state, session->records[1], true);
}
void trailerPage(benchmark::State &state)
{
    run(state, session->records[1], false);
}
BENCHMARK(truckWithoutTabs)->Iterations(Smoke::iterations(20))->Unit(benchmark::kMillisecond);
BENCHMARK(truckPage)->Iterations(Smoke::iterations(20))->Unit(benchmark::kMillisecond);
BENCHMARK(trailerWithoutTabs)->Iterations(Smoke::iterations(20))->Unit(benchmark::kMillisecond);
BENCHMARK(trailerPage)->Iterations(Smoke::iterations(20))->Unit(benchmark::kMillisecond);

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
