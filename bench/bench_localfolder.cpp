// "Download Checked Files" over loopback: the local-folder provider puts one
// PDF per order into a folder (file list, downloads, the JPEG turned into a
// page, the merge, the write), against bare downloads of the same files
// written as they come, unmerged. 200 orders of two PDFs and a JPEG each.
//
// Goal: the provider's run takes at most 1.5 times the bare downloads.
#include "common/DemoAccounts.h"
#include "common/LocalServer.h"
#include "common/PdfFixtures.h"
#include "integrations/billing/LocalDirectoryBillingProvider.h"
#include "tools/files/FileWriter.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/lists/HttpListRequest.h"
#include "tools/http/support/HttpTestSupport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>

#include "common/BenchmarkMain.h"

#include "common/Smoke.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// What the one-time setup leaves behind. The server is owned here, so it keeps running between the
// benchmarks; orders holds the ids the server gave, not the BENCH numbers.
struct Service
{
    std::unique_ptr<LocalServer> server;
    QList<uint> orders;
    // Stays false when any step of the setup fails; orders may then be partly filled, so both
    // benchmarks test this flag first.
    bool ready = false;
};

// Blocks until the server has answered, so the files of an order are stored one after the other
// and a failure is known before the next upload.
bool upload(const QString &orderId, const QString &name, const QByteArray &bytes, const QString &type)
{
    HttpRequest request;
    request.multipart(QStringLiteral("orders/%1/files").arg(orderId), { { name, bytes } },
        HttpParams({ { QStringLiteral("type"), type }, { QStringLiteral("approved"), true } }));
    return HttpTestSupport::waitForResult(request, 30000).isSuccess();
}

// The first benchmark to call this pays for the setup, before its timed loop begins. Both then
// work on the same server and the same files. A failed setup is kept as well and not tried again.
Service &service()
{
    static Service s = [] {
        Service made;
        made.server = HttpTestSupport::startService();
        if (!made.server->isRunning() || !HttpTestSupport::signIn(*made.server, DemoAccounts::admin))
            return made;
        const QByteArray invoice = PdfFixtures::makePdf(1, QStringLiteral("invoice"));
        const QByteArray bol = PdfFixtures::makePdf(2, QStringLiteral("bol"));
        const QByteArray pod
            = PdfFixtures::encodeImage(PdfFixtures::solidImage(1200, 1600, Qt::darkCyan), "JPEG", 80);
        const int count = int(Smoke::size(200, 2));
        QVariantList orders;
        for (int i = 0; i < count; ++i)
            orders.append(QVariantMap {
                { "orderNumber", QStringLiteral("BENCH-%1").arg(i) }, { "status", "Delivered" } });
        // The ids exist only once the server has stored the orders, and the upload path needs
        // them, so the records go in first and the files follow.
        for (const QVariant &stored :
            made.server->addRecords(QStringLiteral("northwind"), QStringLiteral("orders"), orders)) {
            const QString id = stored.toMap().value(QStringLiteral("id")).toString();
            if (!upload(id, QStringLiteral("invoice.pdf"), invoice, QStringLiteral("Invoice"))
                || !upload(id, QStringLiteral("bol.pdf"), bol, QStringLiteral("BOL"))
                || !upload(id, QStringLiteral("pod.jpg"), pod, QStringLiteral("POD")))
                return made;
            made.orders.append(id.toUInt());
        }
        // Compared with count, not with a fixed 200, so the test also holds for a smaller run. It
        // catches a server that returned fewer records than it was sent.
        made.ready = made.orders.size() == count;
        return made;
    }();
    return s;
}

void localFolderRun(benchmark::State &state)
{
    if (!service().ready) {
        state.SkipWithError("the local service did not start");
        return;
    }
    for (auto _ : state) {
        // A fresh folder per iteration, so no PDF of an earlier run is in the way. Making and
        // removing it is inside the timed part, as it is in bareDownloads.
        QTemporaryDir dir;
        LocalDirectoryBillingProvider provider;
        provider.setDirectoryPath(dir.path());
        QEventLoop loop;
        bool ok = false;
        // Connected before process starts, so the signal cannot be missed. The handler stores the
        // outcome and ends the loop that exec runs below.
        QObject::connect(&provider, &IBillingProvider::finished, &loop, [&](bool done) {
            ok = done;
            loop.quit();
        });
        provider.process(service().orders);
        loop.exec();
        if (!ok) {
            state.SkipWithError(qPrintable(provider.getErrorList().join(QLatin1Char('\n'))));
            return;
        }
    }
    state.counters["orders"] = double(service().orders.size());
}
BENCHMARK(localFolderRun)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<2>);

// One order: its file list, then all its files at once, each written alone.
void downloadOrder(uint orderId, const QString &folder, QEventLoop &loop, int &failures)
{
    // On the heap, because this function returns before the reply arrives; auto-delete leaves no
    // one here to free it.
    auto *list = new HttpListRequest;
    list->setAutoDelete(true);
    // The folder is captured by value because the caller passes a temporary string that is gone
    // before the reply comes. The loop and the failure count are captured by reference, so the
    // caller must keep both alive until its loop has ended.
    QObject::connect(
        list, &HttpRequest::finished, &loop, [orderId, folder, &loop, &failures](const HttpResult &result) {
            QList<QString> ids;
            if (result.parser)
                for (auto row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
                    ids.append(row.value(QStringLiteral("id")).toString());
            // Shared by the handlers of all files, which run after this lambda has returned. With
            // three files it goes 3, 2, 1, 0, and the answer that brings it to 0 ends the loop,
            // whichever file that is.
            auto pending = std::make_shared<int>(int(ids.size()));
            // Without files no handler below would ever end the loop, and the caller would wait
            // for good.
            if (ids.isEmpty())
                loop.quit();
            for (const QString &id : ids) {
                auto *file = new HttpRequest;
                file->setAutoDelete(true);
                QObject::connect(file, &HttpRequest::finished, &loop,
                    [orderId, id, folder, pending, &loop, &failures](const HttpResult &answer) {
                        // A failed download or write is counted but still lowers pending below;
                        // otherwise one bad file would leave the loop running. The name joins
                        // order and file id, so file 12 of order 7 becomes 7_12 and files of the
                        // same name do not overwrite each other.
                        if (!answer.isSuccess()
                            || !FileWriter::writeAll(
                                QStringLiteral("%1/%2_%3").arg(folder).arg(orderId).arg(id),
                                answer.file.content))
                            ++failures;
                        if (--*pending == 0)
                            loop.quit();
                    });
                file->getMedia(QStringLiteral("orders/%1/files/%2/file").arg(orderId).arg(id), true);
            }
        });
    QUrlQuery query;
    HttpListRequest::bindFields(
        query, { QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("type") });
    HttpListRequest::bindSort(
        query, { HttpListRequest::getSortParams(QStringLiteral("date"), Qt::AscendingOrder) });
    HttpListRequest::bindSkipCount(query, true);
    HttpListRequest::bindShowToolTipsAndColors(query, false);
    HttpListRequest::bindPageAndLimit(query, 0, 0);
    // Sent last, once the handler is connected and the query is complete. The reply is handled
    // when the caller runs its loop.
    list->getList(QStringLiteral("orders/%1/files").arg(orderId), query);
}

void bareDownloads(benchmark::State &state)
{
    if (!service().ready) {
        state.SkipWithError("the local service did not start");
        return;
    }
    for (auto _ : state) {
        QTemporaryDir dir;
        int failures = 0;
        // Orders go one after the other, each with its own loop; only the files within an order
        // are fetched at the same time.
        for (const uint order : service().orders) {
            QEventLoop loop;
            downloadOrder(order, dir.path(), loop, failures);
            loop.exec();
        }
        // Looked at after all orders, so a failure does not cut the iteration short but does void
        // the result.
        if (failures > 0) {
            state.SkipWithError("a download failed");
            return;
        }
    }
    state.counters["orders"] = double(service().orders.size());
}
BENCHMARK(bareDownloads)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<2>);

} // namespace

// The server is started by the first call of service, from within a benchmark, and not by a static
// initialiser before main.
int main(int argc, char **argv)
{
    // Turning the JPEG into a page draws with the GUI module.
    return BenchmarkMain::run(argc, argv, BenchmarkMain::Application::Gui);
}
