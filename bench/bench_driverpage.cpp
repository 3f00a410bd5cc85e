// Opening Maria Lopez in the driver's record window: from the window
// factory's call until the driver model reports `loaded`, her photo has
// arrived and the window has drawn its first frame after both, signed in to
// the local service as a demo user.
//
// Goals: the driver page opens in at most 1.3 times the same page with its
// fifteen tab contents left out (bare Items in their place; openWithoutTabs,
// measured beside in the same run), so the tabs made on first click cost the
// opening next to nothing. addPhoto of a 6000 x 4000 JPEG takes at most 1.3
// times reading and scaling it with QImageReader alone (readAndScaleAlone):
// the thumbnail is the whole cost of choosing a photo. Each opening figure
// starts after one opening that does not count.
#include "common/QuickTestSetup.h"
#include "common/RecordWindowBench.h"
#include "common/SessionFixture.h"
#include "models/drivers/DriverModel.h"
#include "models/edit/EditModel.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/lists/HttpListRequest.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include "common/BenchmarkMain.h"

#include "common/Smoke.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Opens and closes record windows through the program's window factory.
const char openerSource[] = R"(
import QtQuick
import qml
import ferrow.utils

QtObject {
    function open(id) {
        const window = WindowFactory.editViewWindow("drivers", id, null);
        WindowFactory.showWindow(window);
        return window;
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
    RecordWindowBench::BarePageInterceptor interceptor { QStringLiteral("/qml/pages/edit/DriverPage.qml") };
    QTemporaryDir bareDir;
    QTemporaryDir pictures;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> opener;
    QString driverId;
    QString error;
};
Session *session = nullptr;

// The driver page's text with each tab content of its stack after General
// (a block opening at the stack's indentation) turned into a bare Item of
// the same id; empty when the page no longer reads as expected.
QString barePageText()
{
    QFile file(QStringLiteral(":/qml/pages/edit/DriverPage.qml"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    QStringList out;
    int replaced = 0;
    bool inStack = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line == QLatin1String("    StackLayout {"))
            inStack = true;
        const bool tab = inStack
            && (line == QLatin1String("        Loader {") || line == QLatin1String("        RecordTabSlot {")
                || line == QLatin1String("        DriverRecordTab {")
                || line == QLatin1String("        DriverSettlementsTab {"));
        if (!tab) {
            if (inStack && line == QLatin1String("    }"))
                inStack = false;
            out.append(line);
            continue;
        }
        QString id;
        for (++i; i < lines.size() && lines.at(i) != QLatin1String("        }"); ++i) {
            const QString trimmed = lines.at(i).trimmed();
            if (id.isEmpty() && trimmed.startsWith(QLatin1String("id: ")))
                id = trimmed.mid(4);
        }
        out.append(QStringLiteral("        Item {\n            id: %1\n        }").arg(id));
        ++replaced;
    }
    return replaced == 15 ? out.join(u'\n') : QString();
}

// Maria Lopez's id; "" and the reason when she is not there.
QString demoDriverId(QString *error)
{
    QUrlQuery query;
    HttpListRequest::bindFields(query, { QStringLiteral("id"), QStringLiteral("lastName") });
    HttpListRequest::bindPageAndLimit(query, 1, 200);
    HttpListRequest request;
    request.getList(QStringLiteral("drivers"), query);
    const HttpResult result = HttpTestSupport::waitForResult(request);
    if (!result.isSuccess() || !result.parser) {
        *error = QStringLiteral("the drivers list failed: ") + result.errorText;
        return {};
    }
    for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
        if (row.value(QStringLiteral("lastName")).toString() == QLatin1String("Lopez"))
            return row.value(QStringLiteral("id")).toString();
    *error = QStringLiteral("no demo driver Maria Lopez");
    return {};
}

void setUp()
{
    session = new Session;
    if (!RecordWindowBench::startSignedIn(session->fixture, &session->error))
        return;
    session->driverId = demoDriverId(&session->error);
    if (session->driverId.isEmpty())
        return;
    RecordWindowBench::makeEngine(session->interceptor, session->bareDir, QStringLiteral("DriverPage.qml"),
        barePageText(), openerSource, session->engine, session->opener, &session->error);
}

QObject *call(const char *function, const QVariant &first, const QVariant &second = {})
{
    return RecordWindowBench::call(session->opener.get(), function, first, second);
}

// Opens Maria and waits for `loaded`, her photo and the next frame; the window.
QQuickWindow *openDriver(benchmark::State &state)
{
    auto *window = qobject_cast<QQuickWindow *>(call("open", session->driverId));
    if (!window) {
        state.SkipWithError("no record window");
        return nullptr;
    }
    int frames = 0;
    int framesAtReady = -1;
    bool loaded = false;
    const QMetaObject::Connection counting
        = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { ++frames; });
    QMetaObject::Connection loading;
    QMetaObject::Connection photo;
    QObject *page = window->property("page").value<QObject *>();
    const bool shown = RecordWindowBench::waitFor([&] {
        auto *model
            = page ? qobject_cast<DriverModel *>(page->property("editModel").value<QObject *>()) : nullptr;
        if (model && !loading) {
            // The frames are taken as the record and its photo are in, in
            // their signals: a frame drawn before the next check may
            // already show both, and no frame may follow it.
            const auto noteWhetherReady = [&, model] {
                if (framesAtReady < 0 && loaded && model->hasPhoto())
                    framesAtReady = frames;
            };
            loading = QObject::connect(model, &EditModel::loaded, window, [&, noteWhetherReady] {
                loaded = true;
                noteWhetherReady();
            });
            photo = QObject::connect(model, &DriverModel::driverPhotoChanged, window, noteWhetherReady);
        }
        return framesAtReady >= 0 && page->property("item").value<QObject *>() && frames > framesAtReady;
    });
    QObject::disconnect(counting);
    QObject::disconnect(loading);
    QObject::disconnect(photo);
    if (!shown) {
        state.SkipWithError("the driver did not load and show in time");
        return nullptr;
    }
    return window;
}

void closeWindow(QQuickWindow *window)
{
    RecordWindowBench::closeWindow(session->opener.get(), window);
}

bool ready(benchmark::State &state)
{
    if (session->error.isEmpty())
        return true;
    state.SkipWithError(session->error.toUtf8().constData());
    return false;
}

void run(benchmark::State &state, bool bare)
{
    if (!ready(state))
        return;
    // The engine's cache knows the page by its address, whichever text it
    // was handed: emptied, then filled again by one opening that does not count.
    session->interceptor.bare = bare;
    session->engine->clearComponentCache();
    QQuickWindow *first = openDriver(state);
    if (!first) {
        session->interceptor.bare = false;
        return;
    }
    closeWindow(first);
    for (auto _ : state) {
        QQuickWindow *window = openDriver(state);
        if (!window)
            break;
        state.PauseTiming();
        closeWindow(window);
        state.ResumeTiming();
    }
    session->interceptor.bare = false;
}

void openWithoutTabs(benchmark::State &state)
{
    run(state, true);
}
void openDriverPage(benchmark::State &state)
{
    run(state, false);
}

// Two 6000 x 4000 JPEGs of different colours, so that each photo differs
// from the one shown before it.
QStringList bigPictures()
{
    QStringList paths;
    for (const char *colour : { "#3a7bd5", "#d5763a" }) {
        const QString path = session->pictures.filePath(QStringLiteral("photo-%1.jpg").arg(paths.size()));
        if (!QFile::exists(path)) {
            QImage image(6000, 4000, QImage::Format_RGB32);
            image.fill(QColor(QLatin1String(colour)));
            image.save(path, "JPEG", 90);
        }
        paths.append(path);
    }
    return paths;
}

void addPhoto(benchmark::State &state)
{
    if (!ready(state))
        return;
    const QStringList pictures = bigPictures();
    DriverModel model;
    model.setId(session->driverId);
    int turn = 0;
    for (auto _ : state) {
        model.addPhoto(pictures.at(turn++ % 2));
        state.PauseTiming();
        // The uploads answer outside the figure.
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void readAndScaleAlone(benchmark::State &state)
{
    const QStringList pictures = bigPictures();
    int turn = 0;
    for (auto _ : state) {
        QImageReader reader(pictures.at(turn++ % 2));
        const QImage scaled = reader.read().scaled(200, 200, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(scaled.constBits());
    }
}

BENCHMARK(openWithoutTabs)->Iterations(Smoke::iterations(20))->Unit(benchmark::kMillisecond);
BENCHMARK(openDriverPage)->Iterations(Smoke::iterations(20))->Unit(benchmark::kMillisecond);
BENCHMARK(readAndScaleAlone)->Iterations(Smoke::iterations(10))->Unit(benchmark::kMillisecond);
BENCHMARK(addPhoto)->Iterations(Smoke::iterations(10))->Unit(benchmark::kMillisecond);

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
