// Text-message recipients against the local service, over loopback.
//   addAllDrivers: 1,000 drivers with phones through
//   PhoneContactsListModel::addAll until the rows are shown, against 1,000
//   isValid calls through the phone wrapper alone. Goal: at most 1.5 times.
#include "application/UiModules.h"
#include "common/DemoAccounts.h"
#include "common/LocalServer.h"
#include "models/messaging/PhoneContactsListModel.h"
#include "tools/http/support/HttpTestSupport.h"
#include "tools/validators/LibphonenumberWebkitWrapper.h"

#include <QEventLoop>
#include <QVariantList>

#include "common/BenchmarkMain.h"

#include "common/Smoke.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Compares filling the recipients model from the service with validating the same phone numbers
// directly. The shared Service stores the drivers once, outside the timed loops, and is used by
// addAllDrivers alone; bareIsValid needs no server. This count sizes the seeding, both loops and
// their checks, so the two sides stay comparable.
int drivers()
{
    return int(Smoke::size(1000, 3));
}

// Distinct for each driver: 2000 + i keeps the last four digits at four up to i = 7999, and 1,000
// drivers end at 2999.
QString phone(int i)
{
    return QStringLiteral("+1312555%1").arg(2000 + i);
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
        made.ready = made.server->isRunning() && HttpTestSupport::signIn(*made.server, DemoAccounts::admin);
        if (made.ready) {
            QVariantList records;
            for (int i = 0; i < drivers(); ++i)
                records.append(QVariantMap { { "firstName", QStringLiteral("Bench") },
                    { "lastName", QStringLiteral("Driver %1").arg(i) }, { "phone", phone(i) } });
            // Ready only if as many records come back as were sent; a partial seeding makes
            // addAllDrivers skip.
            made.ready
                = made.server->addRecords(QStringLiteral("northwind"), QStringLiteral("drivers"), records)
                      .size()
                == records.size();
        }
        return made;
    }();
    return s;
}

void addAllDrivers(benchmark::State &state)
{
    if (!service().ready) {
        state.SkipWithError("the local service did not start");
        return;
    }
    // Fetched ahead of the loop so that whatever the first call sets up is not timed.
    LibphonenumberWebkitWrapper::instance();
    PhoneContactsListModel model;
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&model, &QAbstractItemModel::modelReset, &loop, &QEventLoop::quit);
        model.addAll();
        loop.exec();
        QObject::disconnect(&model, &QAbstractItemModel::modelReset, &loop, nullptr);
        // Only a lower bound, so drivers the service holds besides the seeded ones do no harm.
        if (model.rowCount() < drivers())
            state.SkipWithError("not every driver was listed");
    }
}
// Wall time, because the thread mostly sleeps in the event loop while the service answers. The
// single iteration means addAll runs once, on a new model.
BENCHMARK(addAllDrivers)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void bareIsValid(benchmark::State &state)
{
    const LibphonenumberWebkitWrapper *wrapper = LibphonenumberWebkitWrapper::instance();
    for (auto _ : state) {
        // Counting uses every result, so no call can be optimized away, and a single rejected
        // number fails the run. Building each number's string is part of the measured time.
        int valid = 0;
        for (int i = 0; i < drivers(); ++i)
            valid += wrapper->isValid(phone(i)) ? 1 : 0;
        if (valid != drivers())
            state.SkipWithError("a number was not valid");
    }
}
BENCHMARK(bareIsValid)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv);
}
