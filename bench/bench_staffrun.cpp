// A staff pay run's add-all against the service over loopback: 2,000 staff
// users (1,000 approved) listed until the run total is shown, against the
// bare "settlements/staff-list" request parsed alone. The service answers
// both sides with the same list; the add-all also waits for the service's
// total of the 1,000 approved users.
//
// Goal: the add-all at most 1.3 times the bare request.
#include "common/DemoAccounts.h"
#include "common/LocalServer.h"
#include "models/settlements/SettlementsStaffListModel.h"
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

constexpr int staffUsers = 2000;
constexpr int timeoutMs = 60000;

// The staff list's rows of the users the service holds (`users`, as stored).
QVariantList staffList(const QVariantList &users)
{
    QVariantList rows;
    int i = 0;
    for (const QVariant &user : users) {
        ++i;
        rows.append(QVariantMap { { "id", user.toMap().value("id") }, { "name", QStringLiteral("Staff User %1").arg(i) },
            { "settlementApproved", i % 2 == 0 }, { "flatPayment", 1000 + i % 250 } });
    }
    return rows;
}

// As many staff users of Northwind as the list shows, stored by the service:
// the total is asked for their ids, and an id of no user is refused.
QVariantList seedStaff(LocalServer &server, int count)
{
    QVariantList users;
    for (int i = 1; i <= count; ++i)
        users.append(QVariantMap { { "name", QStringLiteral("Staff User %1").arg(i) }, { "systemUser", false } });
    return server.addRecords(QString::fromLatin1(DemoAccounts::northwind), QStringLiteral("users"), users);
}

struct Service
{
    std::unique_ptr<LocalServer> server;
    bool ready = false;
};

Service &service()
{
    static Service s = [] {
        Service made;
        made.server = HttpTestSupport::startService();
        if (!made.server->isRunning() || !HttpTestSupport::signIn(*made.server, DemoAccounts::admin))
            return made;
        const int count = Smoke::on() ? 20 : staffUsers;
        // The list comes from an armed answer; the total from the service's
        // own computation over the users it holds.
        const QVariantList users = seedStaff(*made.server, count);
        made.ready = users.size() == count
            && made.server->armFault("settlements/staff-list", 200, 1000000, { { "body", staffList(users) } });
        return made;
    }();
    return s;
}

bool wait(QObject *sender, const char *signal)
{
    QEventLoop loop;
    QObject::connect(sender, signal, &loop, SLOT(quit()));
    bool timedOut = false;
    QTimer::singleShot(timeoutMs, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    loop.exec();
    return !timedOut;
}

void addAllUntilTheTotal(benchmark::State &state)
{
    if (!service().ready) {
        state.SkipWithError("the local service did not start");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        SettlementsStaffListModel list;
        list.setInvoicingCompanyId("1");
        QString failure;
        QObject::connect(&list, &ListMenuItemsModel::error, [&](const QString &text) { failure = text; });
        state.ResumeTiming();
        list.addAll();
        if (!wait(&list, SIGNAL(checkedStaffCountChanged())) || list.checkedItems() == 0) {
            state.SkipWithError(qPrintable("the total did not come: " + failure));
            return;
        }
    }
}
BENCHMARK(addAllUntilTheTotal)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<3>);

void bareStaffList(benchmark::State &state)
{
    if (!service().ready) {
        state.SkipWithError("the local service did not start");
        return;
    }
    for (auto _ : state) {
        HttpRequest request;
        request.setUrlQueryItems({ { "invoicingCompanyId", "1" },
            { "cutoffDate", QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) } });
        QEventLoop loop;
        QObject::connect(&request, &HttpRequest::finished, &loop, &QEventLoop::quit);
        request.get(QStringLiteral("settlements/staff-list"));
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
}
BENCHMARK(bareStaffList)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<3>);

} // namespace

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv);
}
