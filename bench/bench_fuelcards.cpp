// The TCS purchase "TC-71002" in its fuel-card transaction window, its
// Original Transaction tab clicked: from the window factory's call until the
// record has loaded, the tab shows the TCS page filled with the provider's
// values and the window has drawn a frame after it, signed in to the local
// service as a demo user.
//
// Goal: openOriginalTransaction at most 2 times plainFields, the same window
// whose tab holds 36 plain text fields bound to the same record in place of
// the TCS page, measured beside it in the same run. Each figure starts after
// one opening that does not count.
#include "common/QuickTestSetup.h"
#include "common/RecordWindowBench.h"
#include "common/SessionFixture.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/lists/HttpListRequest.h"
#include "tools/http/support/HttpTestSupport.h"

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

// Opens a transaction and clicks its Original Transaction tab, as a user does.
const char openerSource[] = R"(
import QtQuick
import qml
import ferrow.utils

QtObject {
    function open(id) {
        const window = WindowFactory.editViewWindow("fuel_card_transactions", id, null);
        WindowFactory.showWindow(window);
        return window;
    }
    function showOriginal(window) {
        const elements = window.page.item.tabPanelModel.data;
        for (let i = 0; i < elements.length; ++i) {
            if (elements[i].text === "Original Transaction")
                window.page.tabPanel.activate(i);
        }
    }
    // The provider's page once it is on the tab, else null.
    function shownPage(window) {
        const page = window.page.item;
        return page && page.stack.currentIndex === 1 ? page.originalLoader.item : null;
    }
    function close(window) {
        window.page.d.modified = false;
        window.destroy();
    }
}
)";

// The TCS page's values in plain fields.
const char plainPage[] = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Item {
    id: root

    required property var editModel

    implicitHeight: grid.implicitHeight
    implicitWidth: grid.implicitWidth

    GridLayout {
        id: grid
        columns: 4

        Repeater {
            model: ["transactionDate", "cardNumber", "unitNumber", "driverName", "trailerNumber", "truckStop",
                "city", "state", "checkDriverInformation", "bioAmount", "bioDiscount", "reeferAmount",
                "reeferDiscount", "oilAmount", "defAmount", "gasAmount", "cash", "checkAmount", "fuelDiscount",
                "companyDiscount", "driverDiscount", "fee", "fuelAmount", "fuelPpg", "bioPpg", "reeferPpg",
                "defPpg", "gasPpg", "bioQuantity", "reeferQuantity", "oilQuantity", "defQuantity",
                "gasQuantity", "discount", "amount", "quantity"]
            delegate: TextField {
                required property string modelData
                text: String(root.editModel[modelData])
            }
        }
    }
}
)";

struct Session
{
    std::unique_ptr<SessionFixture> fixture;
    RecordWindowBench::BarePageInterceptor interceptor { QStringLiteral(
        "/qml/pages/edit/fuelcards/TcsFuelCardPage.qml") };
    QTemporaryDir bareDir;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> opener;
    QString transactionId;
    QString error;
};
Session *session = nullptr;

// The id of the demo's TCS purchase; "" and the reason when it is not there.
QString tcsTransaction(QString *error)
{
    QUrlQuery query;
    HttpListRequest::bindFields(query, { QStringLiteral("id"), QStringLiteral("invoice") });
    HttpListRequest::bindPageAndLimit(query, 1, 500);
    HttpListRequest request;
    request.getList(QStringLiteral("fuel-card-transactions"), query);
    const HttpResult result = HttpTestSupport::waitForResult(request);
    if (!result.isSuccess() || !result.parser) {
        *error = QStringLiteral("the fuel-card transactions list failed: ") + result.errorText;
        return {};
    }
    for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
        if (row.value(QStringLiteral("invoice")).toString() == QLatin1String("TC-71002"))
            return row.value(QStringLiteral("id")).toString();
    *error = QStringLiteral("no demo transaction TC-71002");
    return {};
}

void setUp()
{
    session = new Session;
    if (!RecordWindowBench::startSignedIn(session->fixture, &session->error))
        return;
    session->transactionId = tcsTransaction(&session->error);
    if (session->transactionId.isEmpty())
        return;
    RecordWindowBench::makeEngine(session->interceptor, session->bareDir,
        QStringLiteral("TcsFuelCardPage.qml"), QString::fromUtf8(plainPage), openerSource, session->engine,
        session->opener, &session->error);
}

QObject *call(const char *function, const QVariant &first)
{
    return RecordWindowBench::call(session->opener.get(), function, first);
}

// Opens the transaction, clicks the tab and waits for the provider's page
// and the frame after it; the window, or null.
QQuickWindow *openOriginal(benchmark::State &state)
{
    auto *window = qobject_cast<QQuickWindow *>(call("open", session->transactionId));
    if (!window || !RecordWindowBench::waitLoadedAndDrawn(window)) {
        state.SkipWithError("the transaction did not load and show in time");
        return nullptr;
    }
    RecordWindowBench::call(session->opener.get(), "showOriginal", QVariant::fromValue<QObject *>(window));
    bool drawn = false;
    const QMetaObject::Connection counting
        = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
              drawn = RecordWindowBench::call(
                          session->opener.get(), "shownPage", QVariant::fromValue<QObject *>(window))
                  != nullptr;
          });
    window->update();
    const bool shown = RecordWindowBench::waitFor([&] { return drawn; });
    QObject::disconnect(counting);
    if (!shown) {
        state.SkipWithError("the provider's page did not show in time");
        return nullptr;
    }
    return window;
}

void run(benchmark::State &state, bool plain)
{
    if (!session->error.isEmpty()) {
        state.SkipWithError(session->error.toUtf8().constData());
        return;
    }
    session->interceptor.bare = plain;
    session->engine->clearComponentCache();
    QQuickWindow *first = openOriginal(state);
    if (!first) {
        session->interceptor.bare = false;
        return;
    }
    RecordWindowBench::closeWindow(session->opener.get(), first);
    for (auto _ : state) {
        QQuickWindow *window = openOriginal(state);
        if (!window)
            break;
        state.PauseTiming();
        RecordWindowBench::closeWindow(session->opener.get(), window);
        state.ResumeTiming();
    }
    session->interceptor.bare = false;
}

void plainFields(benchmark::State &state)
{
    run(state, true);
}
void openOriginalTransaction(benchmark::State &state)
{
    run(state, false);
}
BENCHMARK(plainFields)->Iterations(Smoke::iterations(10))->Unit(benchmark::kMillisecond);
BENCHMARK(openOriginalTransaction)->Iterations(Smoke::iterations(10))->Unit(benchmark::kMillisecond);

} // namespace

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
