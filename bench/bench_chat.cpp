// The chat window's costs, in one run so that the machine's load cancels out.
//   refreshAfterEvent: a new-message event (1120) for a channel whose
//   conversation holds 20 loaded pages (400 messages), from the event to
//   the new row, against bareRefresh, the same page of 400 messages asked
//   for and read row by row with a bare request. Goal: at most 1.5 times.
//   emojiFirstOpen: the emoji picker made and opened until its first frame
//   is drawn, against plainEmojiGrid, a plain grid of 1,171 texts drawn in
//   the same window. Goal: at most 1.5 times.
#include "application/Application.h"
#include "application/UiModules.h"
#include "common/DemoAccounts.h"
#include "common/LocalServer.h"
#include "models/messaging/ChatConversationModel.h"
#include "models/messaging/EmojiCatalogue.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QTimer>

#include "common/BenchmarkMain.h"

#include "common/Smoke.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Compares two pieces of the chat window with plain counterparts that do similar work. The message
// pair shares the channel made once by service(), and the emoji pair shares engine() and the
// drawing loop of drawEach(). Requests and model updates are asynchronous, so await() and
// waitForRows() run a local event loop until the answer or a 30 s limit comes. A setup failure is
// kept as text in Service::error, which both message benchmarks check before anything else.
constexpr int chatMessageEvent = 1120;

// Runs `send` and waits until the request it makes reports; the result.
HttpResult await(const std::function<void(HttpRequest &)> &send)
{
    // Stays default-made if the 30 s limit ends the loop first, so callers test isSuccess() or
    // parser before using the result.
    HttpResult answer;
    QEventLoop loop;
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    // The loop is the context object, so the connection ends with it. An answer that comes after
    // the time limit then cannot write to locals that are gone.
    QObject::connect(request, &HttpRequest::finished, &loop, [&](const HttpResult &result) {
        answer = result;
        loop.quit();
    });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    send(*request);
    loop.exec();
    return answer;
}

// The outcome of the one-time setup. A non-empty error means the rest must not be used: channelId
// may be 0, and messages is set only after the last message was accepted.
struct Service
{
    std::unique_ptr<LocalServer> server;
    uint channelId = 0;
    int messages = 0;
    QString error;
};

int loadedPages()
{
    return int(Smoke::size(20, 2));
}

// The signed-in administrator's channel with driver Maria Lopez, holding
// the messages of the loaded pages.
Service &service()
{
    // The lambda runs once, and its early returns keep the failed state: a setup that went wrong
    // is reported by each benchmark and not tried again.
    static Service s = [] {
        Service made;
        made.server = HttpTestSupport::startService();
        if (!made.server->isRunning() || !HttpTestSupport::signIn(*made.server, DemoAccounts::admin)) {
            made.error = QStringLiteral("the local service did not start");
            return made;
        }
        HttpParams channel;
        channel.insert(QStringLiteral("type"), QStringLiteral("Channel"));
        channel.insert(QStringLiteral("name"), QStringLiteral("Bench"));
        channel.insert(QStringLiteral("members"),
            QVariantList({ QVariantMap { { QStringLiteral("userId"), 2 } },
                QVariantMap { { QStringLiteral("driverId"), 1 } } }));
        const HttpResult created
            = await([&](HttpRequest &r) { r.post(QStringLiteral("chat/channels"), channel); });
        // A missing parser or a row without an id both end as 0, which therefore stands for "no
        // channel".
        made.channelId = created.parser ? created.parser->first().value(QStringLiteral("id")).toUInt() : 0;
        if (made.channelId == 0) {
            made.error = QStringLiteral("no channel: ") + created.errorText;
            return made;
        }
        // Whole pages, so the model can load exactly this many rows page by page: 20 pages of 20
        // make 400.
        const int count = loadedPages() * ChatConversationModel::pageSize;
        for (int i = 0; i < count; ++i) {
            HttpParams body;
            body.insert(
                QStringLiteral("body"), QStringLiteral("Message %1 of the bench, rolling on I-80.").arg(i));
            const HttpResult sent = await([&](HttpRequest &r) {
                r.post(QStringLiteral("chat/channels/%1/messages").arg(made.channelId), body);
            });
            if (!sent.isSuccess()) {
                made.error = QStringLiteral("a message was refused: ") + sent.errorText;
                return made;
            }
        }
        made.messages = count;
        return made;
    }();
    return s;
}

// Waits until rows are inserted into `model`; false after 30 s without.
bool waitForRows(QAbstractItemModel &model)
{
    // Sees only insertions that happen after this call. Callers compare rowCount() first, because
    // rows that are already there would give no signal and the wait would run its full 30 s.
    QEventLoop loop;
    bool came = false;
    const auto connection = QObject::connect(&model, &QAbstractItemModel::rowsInserted, &loop, [&] {
        came = true;
        loop.quit();
    });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
    return came;
}

void refreshAfterEvent(benchmark::State &state)
{
    Service &s = service();
    if (!s.error.isEmpty()) {
        state.SkipWithError(qPrintable(s.error));
        return;
    }
    ChatConversationModel model;
    model.setChannelId(s.channelId);
    if (model.rowCount() == 0 && !waitForRows(model)) {
        state.SkipWithError("the first page did not come");
        return;
    }
    // Each round asks for one more page and waits for its rows. With 20 rows a page, 19 rounds
    // follow the first page to reach 400. Messages added by earlier runs do not lengthen this, as
    // the loop stops at s.messages.
    while (model.rowCount() < s.messages) {
        model.select(true);
        if (!waitForRows(model)) {
            state.SkipWithError("an older page did not come");
            return;
        }
    }
    // The text "x" need not match the message posted below, since the benchmark judges by the row
    // count and not by the content.
    const QVariantMap event { { QStringLiteral("message"),
        QVariantMap { { QStringLiteral("chatChannelId"), s.channelId },
            { QStringLiteral("body"), QStringLiteral("x") } } } };
    HttpParams body;
    body.insert(QStringLiteral("body"), QStringLiteral("One more"));
    for (auto _ : state) {
        // A message written meanwhile: the refresh brings it as a new row.
        state.PauseTiming();
        await([&](HttpRequest &r) {
            r.post(QStringLiteral("chat/channels/%1/messages").arg(s.channelId), body);
        });
        // Taken after the post, whose event loop may also have let the model change; rows that
        // came during it must not pass for the refresh.
        const int rows = model.rowCount();
        state.ResumeTiming();
        Q_EMIT HttpManager::instance()->newEvent(chatMessageEvent, event);
        // The count is tested before waiting, as rows inserted while the signal was being emitted
        // would not be signalled again.
        while (model.rowCount() == rows) {
            if (!waitForRows(model)) {
                state.SkipWithError("the refresh did not come");
                return;
            }
        }
    }
}

void bareRefresh(benchmark::State &state)
{
    Service &s = service();
    if (!s.error.isEmpty()) {
        state.SkipWithError(qPrintable(s.error));
        return;
    }
    // Holds the row count of the latest iteration, so the check after the loop can reject a figure
    // taken from a short page.
    int read = 0;
    for (auto _ : state) {
        {
            const HttpResult result = await([&](HttpRequest &r) {
                // Asks for everything as one page of s.messages rows. The limit keeps the work at
                // 400 rows even though refreshAfterEvent has added messages to the same channel.
                r.setUrlQueryItems({ { QStringLiteral("page"), QStringLiteral("1") },
                    { QStringLiteral("limit"), QString::number(s.messages) } });
                r.get(QStringLiteral("chat/channels/%1/messages").arg(s.channelId));
            });
            read = 0;
            if (result.parser) {
                for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
                    benchmark::DoNotOptimize(row.value(QStringLiteral("body")));
                    ++read;
                }
            }
        }
    }
    if (read < s.messages)
        state.SkipWithError("the page was not read whole");
}
// Real time is needed because much of an iteration is spent waiting in an event loop, which
// processor time would not count.
BENCHMARK(refreshAfterEvent)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<3>)->UseRealTime();
BENCHMARK(bareRefresh)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<3>)->UseRealTime();

QQmlEngine &engine()
{
    // The style has to be set before any Qt Quick Controls are loaded. The engine is never
    // deleted, so its destructor does not run among the static ones after main() has returned.
    static QQmlEngine *instance = [] {
        QQuickStyle::setStyle(QStringLiteral("Imagine"));
        Application::registerQmlTypes();
        auto *made = new QQmlEngine;
        made->addImportPath(QStringLiteral("qrc:/"));
        return made;
    }();
    return *instance;
}

// Makes an object of `document` in a 450 x 600 window, calls its show(),
// draws a frame and destroys it, once per iteration.
void drawEach(benchmark::State &state, const QByteArray &document)
{
    QQuickView view(&engine(), nullptr);
    view.resize(450, 600);
    view.show();
    // Compiled once, ahead of the loop, so iterations measure making and drawing the objects and
    // not parsing the document.
    QQmlComponent component(&engine());
    component.setData(document, QUrl(QStringLiteral("bench.qml")));
    if (component.isError()) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    for (auto _ : state) {
        QObject *root = component.create();
        auto *item = qobject_cast<QQuickItem *>(root);
        if (!item) {
            state.SkipWithError(qPrintable(component.errorString()));
            return;
        }
        // An item without a parent in the window's scene would not be drawn, and the document's
        // root sets no size of its own.
        item->setParentItem(view.contentItem());
        item->setSize(QSizeF(450, 600));
        QMetaObject::invokeMethod(root, "show");
        // grabWindow() renders the scene and returns its image before going on, so each iteration
        // includes a finished frame.
        benchmark::DoNotOptimize(view.grabWindow());
        // Takes the item out of the scene again, so the next iteration starts with an empty
        // window; this cost is timed too.
        delete root;
    }
}

void emojiFirstOpen(benchmark::State &state)
{
    drawEach(state,
        "import QtQuick\nimport qml\n"
        "Item {\n  function show() { picker.open() }\n"
        "  EmojisPopup { id: picker; width: 450; y: 300 }\n}\n");
}
BENCHMARK(emojiFirstOpen)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<3>);

void plainEmojiGrid(benchmark::State &state)
{
    QStringList all;
    for (const emojicatalogue::Group &group : emojicatalogue::groups()) {
        for (const char *emoji : group.emoji)
            all += QString::fromUtf8(emoji);
    }
    // The grid starts hidden and show() reveals it, which gives drawEach() the same entry point as
    // the picker's open().
    QByteArray document = "import QtQuick\n"
                          "Item {\n  id: root\n  function show() { grid.visible = true }\n"
                          "  property var emoji: [";
    for (const QString &emoji : all)
        document += "\"" + emoji.toUtf8() + "\",";
    // Eleven cells of 40 fill 440 of the 450 pixels. The Repeater makes all the texts, visible or
    // not: 1,171 of them give 107 rows, 4,280 pixels high, of which the Flickable shows 250.
    document += "]\n  Flickable { id: grid; visible: false; y: 300; width: 450; height: 250; clip: true\n"
                "    contentHeight: cells.height\n"
                "    Grid { id: cells; columns: 11\n"
                "      Repeater { model: root.emoji\n"
                "        Text { required property string modelData; width: 40; height: 40;"
                " font.pixelSize: 26; text: modelData } } } }\n}\n";
    drawEach(state, document);
}
BENCHMARK(plainEmojiGrid)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<3>);

} // namespace

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv, BenchmarkMain::Application::Gui);
}
