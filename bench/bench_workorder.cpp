// A stored work order's lines read again over loopback: 300 part and 100
// service lines (the requests, parsing, the order by name, both tables and
// the totals) until both tables are rebuilt, against the two bare GETs of
// the same lines parsed alone. The service answers both sides with the same
// bytes. Goal: at most 1.5 times the bare requests.
#include "common/DemoAccounts.h"
#include "common/LocalServer.h"
#include "models/shop/WorkOrderModel.h"
#include "models/tables/TableModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTimer>

#include "common/BenchmarkMain.h"

#include "common/Smoke.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The longest that one wait may take, in milliseconds; it keeps a lost answer from hanging the
// run.
constexpr int timeoutMs = 60000;
const QString order = QStringLiteral("1"); // the demo's WO-1001

QVariantList partLines(int count)
{
    QVariantList rows;
    for (int i = 1; i <= count; ++i)
        rows.append(QVariantMap { { "id", i }, { "workOrderId", 1 }, { "partId", 1 + i % 40 },
            { "quantity", 1 + i % 5 }, { "price", 10.125 + i }, { "salePrice", 11.39 + i },
            { "amount", 22.78 + i },
            { "serialNumber", i % 3 == 0 ? QStringLiteral("SN-%1").arg(i) : QString() },
            { "part",
                QVariantMap { { "name", QStringLiteral("Part %1").arg((i * 7919) % count) },
                    { "make", "Bench" }, { "partNumber", QStringLiteral("P-%1").arg(i) } } } });
    return rows;
}

// Name numbers run down as ids run up: of 100 lines, the first is "Service 99" and the last
// "Service 0", so the lines do not arrive sorted by name. Each line carries two mechanics, which
// adds nested lists to the parsing.
QVariantList serviceLines(int count)
{
    QVariantList rows;
    for (int i = 1; i <= count; ++i)
        rows.append(
            QVariantMap { { "id", i }, { "workOrderId", 1 }, { "serviceId", 1 + i % 3 }, { "quantity", 1 },
                { "price", 89 }, { "salePrice", 89 }, { "amount", 89 }, { "description", "Bench service" },
                { "service",
                    QVariantMap {
                        { "id", 1 + i % 3 }, { "name", QStringLiteral("Service %1").arg(count - i) } } },
                { "mechanics",
                    QVariantList { QVariantMap { { "mechanic", QVariantMap { { "name", "Owen Brooks" } } } },
                        QVariantMap { { "mechanic", QVariantMap { { "name", "Shane Shop" } } } } } } });
    return rows;
}

struct Service
{
    std::unique_ptr<LocalServer> server;
    // Set only once the sign-in and both prepared answers have succeeded; the benchmarks skip
    // themselves while it is false.
    bool ready = false;
};

// The static is initialised on the first call, so the service starts once and both benchmarks read
// from the same one, whichever runs first.
Service &service()
{
    static Service s = [] {
        Service made;
        made.server = HttpTestSupport::startService();
        if (!made.server->isRunning() || !HttpTestSupport::signIn(*made.server, DemoAccounts::admin))
            return made;
        const int parts = Smoke::on() ? 30 : 300;
        const int services = Smoke::on() ? 10 : 100;
        // The line lists are turned into JSON here, once, and handed to the service as fixed 200
        // bodies for the two GET paths. Building them therefore costs nothing inside the timed
        // loops. The && leaves ready false if either answer is refused.
        made.ready = made.server->armFault(QStringLiteral("work-orders/%1/parts").arg(order), 200, 1000000,
                         { { "method", "GET" },
                             { "bodyText",
                                 QString::fromUtf8(QJsonDocument::fromVariant(partLines(parts))
                                                       .toJson(QJsonDocument::Compact)) } })
            && made.server->armFault(QStringLiteral("work-orders/%1/services").arg(order), 200, 1000000,
                { { "method", "GET" },
                    { "bodyText",
                        QString::fromUtf8(QJsonDocument::fromVariant(serviceLines(services))
                                              .toJson(QJsonDocument::Compact)) } });
        return made;
    }();
    return s;
}

// Runs the event loop until done() holds, and returns false if the time limit ends the wait. The
// condition is first tested from within the loop, so events are processed even when it already
// holds.
bool waitFor(const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    bool timedOut = false;
    QTimer::singleShot(timeoutMs, &loop, [&] {
        // Both endings quit the loop the same way; this flag is what tells them apart.
        timedOut = true;
        loop.quit();
    });
    // An interval of 0 fires whenever the event loop has handled its pending events, so the end of
    // a reload is noticed without a polling delay being added to the figure.
    poll.start(0);
    loop.exec();
    return !timedOut;
}

// Loads the work order once untimed, then times repeated reloads of its two line tables on the
// same model.
void BM_ReloadLines(benchmark::State &state)
{
    if (!service().ready) {
        state.SkipWithError("the local service did not start");
        return;
    }
    WorkOrderModel model;
    QSignalSpy loaded(&model, &EditModel::loaded);
    model.load(order);
    // The loaded signal alone is not enough: the model must also have stopped loading and hold its
    // parts before reloads are timed.
    if (!waitFor([&] { return !loaded.isEmpty() && !model.loading() && !model.parts().isEmpty(); })) {
        state.SkipWithError("the work order did not load");
        return;
    }
    QSignalSpy totals(&model, &WorkOrderModel::totalChanged);
    for (auto _ : state) {
        // Without this the signals of the previous iteration would satisfy the wait at once.
        totals.clear();
        model.updatePartsTable(false);
        model.updateServicesTable(false);
        // Both reloads are started before waiting, so they may overlap. The iteration ends at the
        // second totalChanged, one being expected for each table.
        if (!waitFor([&] { return totals.count() >= 2; })) {
            state.SkipWithError("the lines did not come");
            return;
        }
    }
    // Signals could also come from tables without rows, so a run that left either table empty is
    // reported as an error instead of a fast time.
    if (model.partsModel()->rowCount() == 0 || model.servicesModel()->rowCount() == 0)
        state.SkipWithError("no lines");
}
BENCHMARK(BM_ReloadLines)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<3>);

// The reference figure: both GETs are started together, as the model's two reloads are, and the
// iteration ends when the second has finished.
void BM_BareLineRequests(benchmark::State &state)
{
    if (!service().ready) {
        state.SkipWithError("the local service did not start");
        return;
    }
    for (auto _ : state) {
        QEventLoop loop;
        int answered = 0;
        // Keeps the requests alive until the loop ends. Declared after the loop and the counter,
        // it is destroyed before them, so no request outlives what its handler refers to.
        std::vector<std::unique_ptr<HttpRequest>> requests;
        for (const char *what : { "parts", "services" }) {
            auto request = std::make_unique<HttpRequest>();
            QObject::connect(request.get(), &HttpRequest::finished, &loop, [&](const HttpResult &) {
                if (++answered == 2)
                    loop.quit();
            });
            request->get(QStringLiteral("work-orders/%1/%2").arg(order, QLatin1String(what)));
            requests.push_back(std::move(request));
        }
        // The loop is the timer's context, so a timer left from one iteration dies with its loop
        // and cannot end a later one.
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
}
BENCHMARK(BM_BareLineRequests)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<3>);

} // namespace

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv);
}
