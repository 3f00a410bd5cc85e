// The QuickBooks page's load over loopback: init() of the controller for a
// company whose twelve lists hold 10,000 records each (its provider request
// and twelve list requests in flight together, every row into its lists),
// against the twelve bare GETs of the same lists, sent together on one
// QNetworkAccessManager and read whole.
//
// Goal: the load takes at most 1.5 times the bare GETs.
#include "common/DemoAccounts.h"
#include "common/LocalServer.h"
#include "common/QuickBooksCompany.h"
#include "integrations/quickbooks/QuickBooks.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "common/BenchmarkMain.h"

#include "common/Smoke.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Times the load of the same QuickBooks lists in two ways against one local service that is filled
// once. service() starts it, signs in, makes a company and stores an equal number of records for
// each kind; both benchmarks call it first and skip if it did not become ready. controllerInit
// leaves the requests to the controller and waits for its finished signal, while bareGets sends
// one request per kind itself and waits for the last reply. The names below are the path part of a
// list request and, through recordPath, decide where its records are stored.
const QStringList kinds { "vendors", "carriers", "customers", "drivers", "invoices", "settlements", "staff",
    "parts", "services", "stock-orders", "work-orders", "accounts" };

// The one instance lives in service() and is shared by both benchmarks. ready turns true only
// after the whole set-up has succeeded, so company is usable only then.
struct Service
{
    std::unique_ptr<LocalServer> server;
    uint company = 0;
    bool ready = false;
};

// `count` records of the kind behind a list, the same fields for each.
QVariantList records(const QString &kind, int count, uint company)
{
    QVariantList list;
    for (int i = 0; i < count; ++i) {
        // For "drivers" and i = 7 this gives "Bench drivers 7", which goes into lastName.
        // Settlements leave the name out, so their rows are all alike.
        const QString name = QStringLiteral("Bench %1 %2").arg(kind).arg(i);
        if (kind == "drivers")
            list.append(QVariantMap { { "firstName", "Bench" }, { "lastName", name } });
        else if (kind == "invoices")
            list.append(QVariantMap {
                { "orderNumber", name }, { "status", "Invoiced" }, { "invoicingCompanyId", company } });
        else if (kind == "settlements")
            list.append(QVariantMap { { "date", "2026-11-02" } });
        else if (kind == "stock-orders")
            list.append(QVariantMap {
                { "date", "2026-11-02T08:00:00Z" }, { "invoiceNumber", name }, { "warehouseId", 1 } });
        else if (kind == "work-orders")
            list.append(QVariantMap { { "invoiceNumber", name } });
        else if (kind == "accounts")
            list.append(QVariantMap { { "name", name }, { "companyId", company } });
        else
            list.append(QVariantMap { { "name", name } });
    }
    return list;
}

// Two kinds are stored under another name than they are listed by: "invoices" go to "orders" and
// "staff" to "users". The rest, such as "vendors", keep theirs.
QString recordPath(const QString &kind)
{
    return kind == "invoices" ? QStringLiteral("orders") : kind == "staff" ? QStringLiteral("users") : kind;
}

Service &service()
{
    static Service s;
    // A function's static is initialised once, so the set-up runs on the first call and its
    // outcome is kept: after a failure later calls do not try again.
    static const bool started = [] {
        s.server = HttpTestSupport::startService();
        if (!s.server->isRunning() || !HttpTestSupport::signIn(*s.server, DemoAccounts::admin))
            return false;
        s.company = addQuickBooksCompany(
            *s.server, QStringLiteral("Bench QuickBooks Lists Co"), QVariantMap { { "type", "Online" } });
        if (s.company == 0)
            return false;
        const int count = int(Smoke::size(10000, 3));
        // A kind of which fewer records came back than were sent fails the set-up, since the two
        // benchmarks would then measure smaller lists than intended.
        for (const QString &kind : kinds)
            if (s.server
                    ->addRecords(
                        QStringLiteral("northwind"), recordPath(kind), records(kind, count, s.company))
                    .size()
                != count)
                return false;
        return true;
    }();
    s.ready = started;
    return s;
}

void controllerInit(benchmark::State &state)
{
    Service &s = service();
    if (!s.ready) {
        state.SkipWithError("the local service did not start");
        return;
    }
    // One controller serves all iterations, so each load after the first starts from a controller
    // that has already been through one.
    QuickBooks controller;
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&controller, &QuickBooks::finished, &loop, &QEventLoop::quit);
        controller.init(s.company);
        loop.exec();
        if (!controller.error().isEmpty()) {
            state.SkipWithError(qPrintable(controller.error()));
            return;
        }
    }
    state.counters["vendors"] = controller.vendorsItemsModel()->rowCount();
}
BENCHMARK(controllerInit)->Unit(benchmark::kMillisecond)->Iterations(Smoke::iterations(5));

void bareGets(benchmark::State &state)
{
    Service &s = service();
    if (!s.ready) {
        state.SkipWithError("the local service did not start");
        return;
    }
    QNetworkAccessManager network;
    qint64 bytes = 0;
    for (auto _ : state) {
        QEventLoop loop;
        // Counts the replies still to come. It starts at the number of kinds and the reply that
        // brings it to 0 ends the loop, in whatever order they arrive.
        int open = int(kinds.size());
        int failures = 0;
        bytes = 0;
        for (const QString &kind : kinds) {
            HttpRequest paths;
            QNetworkRequest request(
                paths.initUrl(QStringLiteral("quickbooks/%1/%2").arg(kind).arg(s.company)));
            HttpRequest::setCommonHeaders(request);
            HttpRequest::setAuthorizationHeader(request);
            QNetworkReply *reply = network.get(request);
            // The reply is captured by value because its variable ends with each pass of the for
            // loop, while the counters and the loop outlive every reply and can be taken by
            // reference.
            QObject::connect(reply, &QNetworkReply::finished, &loop, [&, reply] {
                // A reply without an HTTP status, as after a lost connection, yields 0 here and so
                // counts as a failure too.
                failures += reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200;
                bytes += reply->readAll().size();
                reply->deleteLater();
                if (--open == 0)
                    loop.quit();
            });
        }
        loop.exec();
        if (failures) {
            state.SkipWithError("the service refused a bare list");
            return;
        }
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(bareGets)->Unit(benchmark::kMillisecond)->Iterations(Smoke::iterations(5));

} // namespace

// No set-up is handed over: service() does it on first use inside a benchmark, when the
// application its event loops and network need is there.
int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv, BenchmarkMain::Application::Core);
}
