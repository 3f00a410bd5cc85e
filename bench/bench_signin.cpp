// The sign-in as the page drives it, over loopback: from Login to
// authorized, with the hand-over to the program's services, and the company
// search of the tenant choice, which runs on every keystroke.
//
// Goals: the page's model is made and signs in, hand-over included, within
// 30 ms over loopback (the service's own answer, bench_localserver
// BM_SignIn, is about 1 ms of it); a keystroke in the company search over
// 1,000 companies stays under 1 ms.
#include "common/DemoAccounts.h"
#include "common/LocalServer.h"
#include "common/MemoryCredentialStore.h"
#include "models/login/LoginModel.h"
#include "models/login/TenantsFilterModel.h"
#include "models/login/TenantsListModel.h"
#include "models/login/support/LoginTestSupport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

#include "common/BenchmarkMain.h"

#include "common/Smoke.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {
void signInThroughModel(benchmark::State &state)
{
    LoginTestSupport::setUpProgram();
    // Every sign-in opens an event stream, which holds a worker of the
    // service until the service next writes to it.
    LocalServer server({ QStringLiteral("--threads"), QStringLiteral("256") });
    if (!server.isRunning()) {
        state.SkipWithError("the local service did not start");
        return;
    }
    // As the program runs: a release build pointed at the deployment's host.
    qputenv("FERROW_SERVICE_HOST", server.hostUrl().toUtf8());
    qApp->setProperty("ReleaseMode", 1);
    auto store = std::make_shared<MemoryCredentialStore>();
    for (auto _ : state) {
        LoginModel model(store, LoginTestSupport::idleUpdater());
        model.setEmail(QString::fromLatin1(DemoAccounts::manager));
        model.setPassword(QString::fromLatin1(DemoAccounts::password));
        QEventLoop loop;
        QObject::connect(&model, &LoginModel::authorized, &loop, &QEventLoop::quit);
        QObject::connect(&model, &LoginModel::error, &loop, [&](const QString &error) {
            state.SkipWithError(error.toUtf8().constData());
            loop.quit();
        });
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        model.authorize();
        loop.exec();
    }
    qApp->setProperty("ReleaseMode", QVariant());
}
BENCHMARK(signInThroughModel)->Iterations(Smoke::iterations(100))->Unit(benchmark::kMillisecond);

void tenantSearchKeystroke(benchmark::State &state)
{
    QJsonArray tenants;
    for (int i = 0; i < state.range(0); ++i)
        tenants.append(QJsonObject { { "id", QStringLiteral("tenant-%1").arg(i) },
            { "name", QStringLiteral("Carrier Company %1 Freight Lines").arg(i) }, { "mcNumber", "MC1" } });
    TenantsListModel list;
    list.fillTenants(tenants);
    TenantsFilterModel filter;
    filter.setModel(&list);
    const QStringList typed { QStringLiteral("f"), QStringLiteral("fr"), QStringLiteral("fre"),
        QStringLiteral("company 99"), QString() };
    qsizetype next = 0;
    for (auto _ : state) {
        filter.setSearchText(typed.at(next++ % typed.size()));
        benchmark::DoNotOptimize(filter.rowCount());
    }
}
BENCHMARK(tenantSearchKeystroke)->Arg(1000)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv);
}
