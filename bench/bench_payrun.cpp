// A driver pay run against the service over loopback. select() of a
// driver's preparation with 5,000 movements and 2,000 rows in each other
// table until selected(), against the five table requests parsed alone;
// and a run of 200 approved drivers until finished(), against bareRun (the
// same requests of each driver sent bare, one driver after the other as the
// run does: four tables and the recurring charges at once, the charges when
// those are made, then the post) and against 200 bare settlement posts. The
// service answers every request with the same bytes to both sides.
//
// Goals: the preparation at most 1.5 times the bare requests; the run under
// 3 s and at most 1.5 times bareRun.
#include "common/DemoAccounts.h"
#include "common/LocalServer.h"
#include "models/settlements/SettlementOrdersListModel.h"
#include "models/settlements/SettlementsDriverModel.h"
#include "models/settlements/SettlementsDriversListModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QEventLoop>
#include <QTimer>

#include "common/BenchmarkMain.h"

#include "common/Smoke.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int movements = 5000;
constexpr int otherRows = 2000;
constexpr int runDrivers = 200;
// Upper bound for one wait on the event loop, in milliseconds, so that a reply that never comes
// cannot hang the benchmark.
constexpr int timeoutMs = 60000;

// Fixed figures, the same for driver and owner. They are not sums of the rows sent beside them.
QVariantMap totals()
{
    const QVariantMap payee { { "emptyDistance", 120.5 }, { "loadedDistance", 980.25 },
        { "distance", 1100.75 }, { "movements", 2450.1 }, { "grossPay", 5100 }, { "deductions", 75 },
        { "reimbursements", 20 }, { "earnings", 10 }, { "items", 340.5 } };
    return { { "driver", payee }, { "owner", payee } };
}

// Rows differ by remainders of i, so the flags come in a steady mix: three of four rows are
// included in the settlement, every ninth has a co-driver, every 50th is on hold and every 97th is
// skipped. The end day is 1 + i % 28, padded to two digits, so it stays within 01 to 28: i = 27
// gives 28 and i = 28 gives 01.
QVariantMap movementsReply(int count)
{
    QVariantList rows;
    for (int i = 1; i <= count; ++i)
        rows.append(QVariantMap { { "movementId", i }, { "orderId", 100000 + i },
            { "loadNumber", QStringLiteral("NW-%1").arg(i) }, { "loaded", "Yes" },
            { "invoicingCompanyName", "Northwind Freight Lines" }, { "truckUnitNumber", "101" },
            { "type", "General" }, { "status", "Delivered" }, { "origin", "Chicago, IL" },
            { "destination", "Dallas, TX" }, { "startDate", "2026-11-02T08:00:00.000Z" },
            { "endDate", QStringLiteral("2026-11-%1T18:00:00.000Z").arg(1 + i % 28, 2, 10, QChar(u'0')) },
            { "rate", 1850 }, { "distance", 300.5 + i % 50 }, { "grossPay", 320.4 }, { "payUnit", 320.4 },
            { "driverPayMethod", "Miles" }, { "paycheck", 186.31 }, { "orderFiles", "1,3" },
            { "dispatchNotes", "Call before arrival" }, { "coDriverId", i % 9 == 0 ? 77 : 0 },
            { "settlementInclude", i % 4 != 0 }, { "settlementSkipped", i % 97 == 0 ? 1 : 0 },
            { "isOrderSubmitted", i % 5 != 0 }, { "orderHold", i % 50 == 0 },
            { "orderHoldReason", "Late" } });
    return { { "movements", rows }, { "total", totals() } };
}

QVariantMap chargesReply(int count)
{
    QVariantList rows, recurring;
    for (int i = 1; i <= count; ++i) {
        rows.append(QVariantMap { { "id", i }, { "date", "2026-11-20" }, { "type", "Deduction" },
            { "accountName", "Insurance" }, { "mileage", 12.5 }, { "engineHours", 3 }, { "rate", 45.5 },
            { "recurringChargeId", i % 3 }, { "orderId", 100000 + i }, { "description", "Weekly insurance" },
            { "ownerCharge", "Driver" }, { "isOwnerCharge", i % 7 == 0 }, { "settlementInclude", true },
            { "settlementSkipped", 0 } });
        // One recurring charge for every 20 rows: 2,000 rows bring 100 of them, and the two rows
        // of a small preparation bring none.
        if (i % 20 == 0)
            recurring.append(QVariantMap { { "id", i }, { "dateFrom", "2026-01-01" }, { "type", "Deduction" },
                { "rate", 15 }, { "recurring", "Weekly" }, { "description", "Phone plan" } });
    }
    return { { "charges", rows }, { "recurring", recurring }, { "total", totals() } };
}

// The three item tables share their settlement columns, and kind adds the rest: 0 for fuel cards,
// 1 for express codes, anything else for tolls. Callers must keep kind in step with prepares,
// where the table of a kind stands at index 2 + kind.
QVariantMap itemsReply(int count, int kind)
{
    QVariantList rows;
    for (int i = 1; i <= count; ++i) {
        QVariantMap row { { "id", i }, { "settlementInclude", i % 3 != 0 }, { "payToOwner", i % 2 == 0 },
            { "settlementSkipped", 0 }, { "amount", 42.5 }, { "total", 44.0 }, { "payTo", "Driver" } };
        if (kind == 0)
            row.insert({ { "transactionDate", "2026-11-20T10:15:00.000Z" }, { "cardNumber", "7083" },
                { "invoice", "FC-1" }, { "unit", "101" }, { "city", "Joplin" }, { "state", "MO" },
                { "item", "ULSD" }, { "unitPrice", 3.612 }, { "retailUnitPrice", 3.899 }, { "discount", 3.1 },
                { "fees", 2.5 } });
        else if (kind == 1)
            row.insert({ { "issuedDate", "2026-11-20" }, { "refNumber", "EC-1" }, { "accountName", "Lumper" },
                { "fee", 2.5 }, { "amountUsed", i % 4 == 0 ? 0 : 40 }, { "comments", "Lumper" } });
        else
            row.insert({ { "truckUnitNumber", "101" }, { "transactionDate", "2026-11-20T10:15:00.000Z" },
                { "postDate", "2026-11-21T06:00:00.000Z" }, { "plaza", "Skyway" }, { "location", "I-90" } });
        rows.append(row);
    }
    return { { "items", rows }, { "total", totals() } };
}

// The order matters, because code below picks entries by index: 0 is movements, 1 is charges, and
// 2 to 4 are the item tables in the order of itemsReply's kinds.
const char *const prepares[] = { "driver-prepare-movements", "driver-prepare-charges",
    "driver-prepare-fuel-cards", "driver-prepare-express-codes", "driver-prepare-tolls" };

// ready becomes true only after the sign-in and every canned reply have succeeded. Each benchmark
// tests it before its loop and skips itself when it is false.
struct Service
{
    std::unique_ptr<LocalServer> server;
    bool ready = false;
};

// Driver 9000001 holds the big tables; every other driver small ones.
Service &service()
{
    // The lambda runs on the first call only, so all benchmarks share one server process and its
    // replies. Each makes that first call outside its timed loop.
    static Service s = [] {
        Service made;
        made.server = HttpTestSupport::startService();
        if (!made.server->isRunning() || !HttpTestSupport::signIn(*made.server, DemoAccounts::admin))
            return made;
        const int big = Smoke::on() ? 50 : movements;
        const int other = Smoke::on() ? 20 : otherRows;
        // Canned replies with status 200 take the place of computed ones, so the service's own
        // work on a settlement stays out of the comparison. The && chain stops at the first reply
        // that cannot be armed and leaves armed false.
        bool armed = made.server->armFault("settlements/9000001/driver-prepare-movements", 200, 1000000,
                         { { "body", movementsReply(big) } })
            && made.server->armFault("settlements/9000001/driver-prepare-charges", 200, 1000000,
                { { "body", chargesReply(other) } });
        for (int kind = 0; kind < 3; ++kind)
            armed = armed
                && made.server->armFault(QStringLiteral("settlements/9000001/%1").arg(prepares[2 + kind]),
                    200, 1000000, { { "body", itemsReply(other, kind) } });
        // The run: small preparations, accepted posts.
        for (int kind = 0; kind < 5; ++kind) {
            // Picks the body that fits the path at the same index: kind 3 is
            // driver-prepare-express-codes and gets itemsReply(2, 1).
            const QVariantMap body = kind == 0 ? movementsReply(3)
                : kind == 1                    ? chargesReply(2)
                                               : itemsReply(2, kind - 2);
            armed = armed
                && made.server->armFault(QStringLiteral("settlements/*/%1").arg(prepares[kind]), 200, 1000000,
                    { { "body", body } });
        }
        // Creating charges reports none created, and a posted settlement is answered with an id.
        // The method entry limits the second reply to POST.
        armed = armed
            && made.server->armFault("drivers/*/recurring-charges/create-charges", 200, 1000000,
                { { "body", QVariantMap { { "created", 0 } } } })
            && made.server->armFault("settlements", 200, 1000000,
                { { "method", "POST" }, { "body", QVariantMap { { "id", 1 } } } });
        made.ready = armed;
        return made;
    }();
    return s;
}

// Runs an event loop until sender emits signal and returns false if timeoutMs passes first. Call
// it straight after starting the work: a signal emitted before the connect is missed, and the wait
// then lasts the full timeout.
bool wait(QObject *sender, const char *signal)
{
    QEventLoop loop;
    QObject::connect(sender, signal, &loop, SLOT(quit()));
    bool timedOut = false;
    // With loop as its context the timer's lambda is dropped once loop is destroyed. Otherwise it
    // would fire after an early return and write to a timedOut that no longer exists.
    QTimer::singleShot(timeoutMs, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    loop.exec();
    return !timedOut;
}

// Times the whole path of a preparation: the requests, the parsing and the filling of the models,
// up to selected(). One model is selected again in every iteration, so its construction is not
// part of the time.
void preparationSelect(benchmark::State &state)
{
    if (!service().ready) {
        state.SkipWithError("the local service did not start");
        return;
    }
    SettlementsDriversListModel list;
    list.setInvoicingCompanyId("1");
    // The model is given a pointer to list, so list is declared first and is destroyed after it.
    SettlementsDriverModel model(9000001, &list);
    for (auto _ : state) {
        model.select();
        if (!wait(&model, SIGNAL(selected()))) {
            state.SkipWithError("the preparation did not load");
            return;
        }
    }
    // Guards the result: a preparation that signals selected() without any rows would look fast
    // while having loaded nothing.
    if (model.ordersModel()->rowCount() == 0)
        state.SkipWithError("no movements");
}
BENCHMARK(preparationSelect)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<3>);

// The baseline for preparationSelect: the same five tables of driver 9000001, posted together,
// with no model filled from the answers.
void bareTableRequests(benchmark::State &state)
{
    if (!service().ready) {
        state.SkipWithError("the local service did not start");
        return;
    }
    const HttpParams body { { "settlementCompanyId", 1 }, { "cutoffDate", QDate::currentDate() },
        { "showHidden", false } };
    for (auto _ : state) {
        QEventLoop loop;
        int answered = 0;
        // Holds the requests until the iteration ends; a request destroyed earlier could not
        // report its answer.
        std::vector<std::unique_ptr<HttpRequest>> requests;
        for (const char *path : prepares) {
            auto request = std::make_unique<HttpRequest>();
            QObject::connect(request.get(), &HttpRequest::finished, &loop, [&](const HttpResult &) {
                // Five is the number of entries in prepares, so the loop ends with the last
                // answer, in whatever order they arrive.
                if (++answered == 5)
                    loop.quit();
            });
            request->post(QStringLiteral("settlements/9000001/%1").arg(path), body);
            requests.push_back(std::move(request));
        }
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
}
BENCHMARK(bareTableRequests)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<3>);

void payRun(benchmark::State &state)
{
    if (!service().ready) {
        state.SkipWithError("the local service did not start");
        return;
    }
    const int drivers = Smoke::on() ? 3 : runDrivers;
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration gets a fresh list of approved drivers, built while the clock is stopped;
        // the timed part starts at process().
        SettlementsDriversListModel list;
        list.setInvoicingCompanyId("1");
        // Ids run from 8000000 to 8000199 in a full run, clear of 9000001, so these drivers get
        // the small wildcard replies.
        for (int i = 0; i < drivers; ++i)
            list.addItem(QString::number(8000000 + i), true, QStringLiteral("Driver %1").arg(i), QString(), 1,
                1, 0, 0, 1, 0.5, 0);
        state.ResumeTiming();
        list.process();
        // finished() alone is not enough: the progress must also equal the number of drivers, or
        // the time would belong to a shorter run. The timeout covers the whole run, not one
        // driver.
        if (!wait(&list, SIGNAL(finished())) || list.progressValue() != drivers) {
            state.SkipWithError("the run did not finish");
            return;
        }
    }
}
BENCHMARK(payRun)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<3>);

// One driver's requests as the run sends them, without the models.
bool bareDriver(int driver)
{
    QEventLoop loop;
    const HttpParams table { { "settlementCompanyId", 1 }, { "cutoffDate", QDate::currentDate() },
        { "showHidden", false } };
    const QString prefix = QStringLiteral("settlements/%1/").arg(driver);
    std::vector<std::unique_ptr<HttpRequest>> requests;
    int tables = 0;
    bool chargesMade = false;
    bool failed = false;
    // Posts one request and calls then when it is answered. The handler copies then, because the
    // parameter is gone by the time the answer comes, and refers to the other locals, which live
    // until loop.exec() has returned.
    const auto send = [&](const QString &path, const HttpParams &body, auto &&then) {
        auto request = std::make_unique<HttpRequest>();
        QObject::connect(request.get(), &HttpRequest::finished, &loop, [&, then](const HttpResult &result) {
            // A failure is only remembered here and then() still runs, so the chain reaches its
            // last request and the loop ends without waiting for the timeout.
            failed = failed || !result.isSuccess();
            then();
        });
        request->post(path, body);
        // Also reached from inside a finished handler, when a follow-up is sent. Growing the
        // vector moves the pointers only, so the request that is still emitting stays where it is.
        requests.push_back(std::move(request));
    };
    // Called after every table and passes only once, when the fifth table is in and the charges
    // are made. If the four parallel tables come first, the count stops at 4 and the charges table
    // releases the post.
    const auto post = [&] {
        if (tables < 5 || !chargesMade)
            return;
        const HttpParams settlement { { "driverId", driver }, { "date", QDate::currentDate() },
            { "cutoffDate", QDate::currentDate() }, { "distanceTotal", 1100.75 }, { "paycheck", 186.31 },
            { "total", 100 }, { "invoicingCompanyId", 1 }, { "flatPaymentRate", 0 }, { "flatPaymentUnits", 0 },
            { "vendorId", 0 }, { "type", "Driver" },
            { "movementsForDriver", QVariantList { QVariantMap { { "id", 1 } }, QVariantMap { { "id", 2 } } } },
            { "driverCharges", QVariantList { QVariantMap { { "id", 1 } } } } };
        send(QStringLiteral("settlements?sendImmediately=0"), settlement, [&] { loop.quit(); });
    };
    // Index 1 is left out: the charges table has to wait for the request below.
    for (const char *path : { prepares[0], prepares[2], prepares[3], prepares[4] })
        send(prefix + QLatin1String(path), table, [&] {
            ++tables;
            post();
        });
    // The charges table is asked for in the answer to create-charges, so that it is read after any
    // new recurring charges exist.
    send(QStringLiteral("drivers/%1/recurring-charges/create-charges").arg(driver), {}, [&] {
        send(prefix + QLatin1String(prepares[1]), table, [&] {
            ++tables;
            chargesMade = true;
            post();
        });
    });
    // Marks the driver as failed before leaving, so a timeout makes bareDriver return false and
    // bareRun report an error.
    QTimer::singleShot(timeoutMs, &loop, [&] {
        failed = true;
        loop.quit();
    });
    loop.exec();
    return !failed;
}

void bareRun(benchmark::State &state)
{
    if (!service().ready) {
        state.SkipWithError("the local service did not start");
        return;
    }
    const int drivers = Smoke::on() ? 3 : runDrivers;
    for (auto _ : state) {
        // One driver is complete, its post included, before the next begins, so the requests of
        // two drivers never overlap.
        for (int i = 0; i < drivers; ++i) {
            if (!bareDriver(8000000 + i)) {
                state.SkipWithError("a request failed");
                return;
            }
        }
    }
}
BENCHMARK(bareRun)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<3>);

// Only the settlement posts of a run, without any table, and with a much shorter body than
// bareDriver sends. It shows how much of the run is the posting itself.
void barePosts(benchmark::State &state)
{
    if (!service().ready) {
        state.SkipWithError("the local service did not start");
        return;
    }
    const int drivers = Smoke::on() ? 3 : runDrivers;
    HttpRequest request;
    for (auto _ : state) {
        for (int i = 0; i < drivers; ++i) {
            QEventLoop loop;
            QObject::connect(&request, &HttpRequest::finished, &loop, &QEventLoop::quit);
            request.post(QStringLiteral("settlements?sendImmediately=0"),
                HttpParams { { "driverId", 8000000 + i }, { "total", 100 } });
            loop.exec();
            // The request object outlives each loop, so the connection is removed before the next
            // post connects a new one.
            QObject::disconnect(&request, &HttpRequest::finished, &loop, nullptr);
        }
    }
}
BENCHMARK(barePosts)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<3>);

} // namespace

int main(int argc, char **argv)
{
    // The benchmarks above run Qt event loops and timers, which need an application object to
    // exist first.
    return BenchmarkMain::run(argc, argv);
}
