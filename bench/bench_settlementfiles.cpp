// The settlements history's "Download Settlement Files" against the local
// service: initDownload() of a page of 500 settlements until finished(),
// against 500 bare getMedia() calls of the same files written one after
// another. Both write into a fresh folder.
//
// Goal: the download at most 1.2 times the bare calls.
#include "catalogue/TablesFactory.h"
#include "common/DemoAccounts.h"
#include "common/LocalServer.h"
#include "models/settlements/SettlementsListModel.h"
#include "models/tables/TableFilterModel.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QDir>
#include <QEventLoop>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>

#include "common/BenchmarkMain.h"

#include "common/Smoke.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Times two ways of fetching the same settlement files, on one Service that is built at the first
// call and then shared. That build starts the server, signs in, stores the settlements and loads
// them into the list; a failed step leaves `ready` false and both benchmarks skip. listDownload
// has the model write its rows' files, while bareDownloads takes the row ids from the same list
// and requests them singly. Replies arrive as signals, so each side runs an event loop until its
// work has ended.
constexpr int timeoutMs = 120000;
const char *const tag = "Bench download";

struct Service
{
    // Members are destroyed in reverse order, so the list goes before the server it was loaded
    // from.
    std::unique_ptr<LocalServer> server;
    std::unique_ptr<SettlementsListModel> list;
    bool ready = false;
};

// Takes the signal as a string so that one function serves both modelReset() and
// finished(QString). The signal has to come after this call: an earlier one is missed and the wait
// runs its full 120 seconds. The timer belongs to the loop and dies with it, so it cannot write to
// `timedOut` after the return.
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

Service &service()
{
    static Service s = [] {
        Service made;
        made.server = HttpTestSupport::startService();
        if (!made.server->isRunning() || !HttpTestSupport::signIn(*made.server, DemoAccounts::admin))
            return made;
        const int rows = Smoke::on() ? 10 : 500;
        QVariantList records;
        for (int i = 0; i < rows; ++i)
            records.append(
                QVariantMap { { "date", "2026-11-02" }, { "companyName", tag }, { "total", 100 + i } });
        if (made.server->addRecords("northwind", "settlements", records).size() != rows)
            return made;
        made.list.reset(qobject_cast<SettlementsListModel *>(
            TablesFactory::model(QStringLiteral("settlements"), static_cast<QObject *>(nullptr))));
        if (!made.list)
            return made;
        // The seeded rows carry the tag as company name, so this filter keeps other settlements
        // out and the row count can be compared exactly.
        made.list->setFilterModel(new TableFilterModel({ { QStringLiteral("companyName"), QVariant(tag) } }));
        made.list->setLimitCount(rows);
        made.list->select();
        made.ready = wait(made.list.get(), SIGNAL(modelReset())) && made.list->rowCount() == rows;
        return made;
    }();
    return s;
}

void listDownload(benchmark::State &state)
{
    if (!service().ready) {
        state.SkipWithError("the local service did not start");
        return;
    }
    SettlementsListModel &list = *service().list;
    for (auto _ : state) {
        QTemporaryDir folder;
        QString errors;
        // The list outlives the iteration but `errors` does not. The connection ends with its
        // first signal, so the next iteration's signal does not write to this one's string.
        QObject::connect(
            &list, &SettlementsListModel::finished, &list, [&errors](const QString &text) { errors = text; },
            Qt::SingleShotConnection);
        list.initDownload(folder.path());
        if (!wait(&list, SIGNAL(finished(QString)))) {
            state.SkipWithError("the download did not end");
            return;
        }
        // An empty error text is not enough: two files saved under one name would leave fewer
        // files than rows.
        if (!errors.isEmpty() || QDir(folder.path()).entryList(QDir::Files).size() != list.rowCount()) {
            state.SkipWithError(
                qPrintable(QStringLiteral("not every file was written: ") + errors.left(200)));
            return;
        }
    }
}
BENCHMARK(listDownload)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<3>);

void bareDownloads(benchmark::State &state)
{
    if (!service().ready) {
        state.SkipWithError("the local service did not start");
        return;
    }
    SettlementsListModel &list = *service().list;
    QStringList ids;
    for (int row = 0; row < list.rowCount(); ++row)
        ids.append(list.rowId(row));
    for (auto _ : state) {
        QTemporaryDir folder;
        for (const QString &id : ids) {
            HttpRequest request;
            QEventLoop loop;
            QObject::connect(&request, &HttpRequest::finished, &loop, [&](const HttpResult &result) {
                QSaveFile file(QDir(folder.path()).filePath(QStringLiteral("Settlement_%1.pdf").arg(id)));
                // QSaveFile puts the file in place only on commit(). Empty content writes 0 bytes,
                // which passes the check and leaves an empty file.
                if (file.open(QIODevice::WriteOnly) && file.write(result.file.content) >= 0)
                    file.commit();
                loop.quit();
            });
            request.getMedia(QStringLiteral("settlements/%1/file").arg(id), false);
            loop.exec();
        }
    }
}
BENCHMARK(bareDownloads)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<3>);

} // namespace

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv);
}
