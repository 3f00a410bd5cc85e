// A batch accept of 200 checked EDI tenders through the tenders controller,
// signed in to the local service as the demo administrator, from accept()
// until the batch is over (every status row recorded, the list read
// again), against 200 bare accept POSTs sent one after another.
//
// Goal: the batch takes at most 1.3 times the bare POSTs (one run).
#include "common/BenchmarkMain.h"
#include "common/SessionFixture.h"
#include "common/Smoke.h"
#include "models/tenders/Tenders.h"
#include "models/tenders/TendersListModel.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"

#include <QSignalSpy>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<SessionFixture> session;

// `count` Available tenders of the benchmark's own, without an order.
QStringList addTenders(int count)
{
    QVariantList rows;
    static int batch = 0;
    ++batch;
    for (int i = 0; i < count; ++i)
        rows.append(QVariantMap { { "status", 0 },
            { "loadNumber", QStringLiteral("BT-%1-%2").arg(batch).arg(i) }, { "rate", 1000 } });
    QStringList ids;
    for (const QVariant &row : session->server().addRecords(session->tenant(), "edi-tenders", rows))
        ids.append(QString::number(row.toMap().value("id").toLongLong()));
    return ids;
}

int batchSize()
{
    return int(Smoke::size(200, 3));
}

void bareAccepts(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const QStringList ids = addTenders(batchSize());
        state.ResumeTiming();
        for (const QString &id : ids) {
            HttpRequest request;
            QSignalSpy done(&request, &HttpRequest::finished);
            request.post(QStringLiteral("edi-tenders/%1/accept").arg(id), HttpParams(), 0);
            if (!done.wait(10000) || !done.first().at(0).value<HttpResult>().isSuccess()) {
                state.SkipWithError("an accept failed");
                return;
            }
        }
    }
}

void batchAccept(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const QStringList ids = addTenders(batchSize());
        Tenders controller;
        TendersListModel *list = controller.tenders();
        QSignalSpy loaded(list, &HttpTableModel::rowsLoaded);
        // Room for the tenders the first retrieval brings in beside them.
        list->setLimitCount(batchSize() + 20);
        list->setSort(QStringLiteral("id"), Qt::DescendingOrder);
        // Checked once every tender is listed and the list has settled.
        const auto allChecked = [&] {
            for (const QString &id : ids) {
                const int row = list->rowIndexById(id);
                if (row < 0)
                    return false;
                if (!list->isChecked(row))
                    list->setChecked(row, true);
            }
            return list->checkedIdList().size() == ids.size();
        };
        if (!QTest::qWaitFor([&] { return loaded.count() >= 2 && allChecked(); }, 20000)) {
            const std::string why = "the list did not load: " + std::to_string(list->rowCount())
                + " rows, row 0 " + list->rowId(0).toStdString() + ", checked "
                + list->checkedIdList().join(',').toStdString() + ", first " + ids.first().toStdString();
            state.SkipWithError(why.c_str());
            return;
        }
        // Waited in an event loop (qWaitFor sleeps between its looks).
        QSignalSpy idle(&controller, &Tenders::processingChanged);
        state.ResumeTiming();
        controller.accept();
        bool ended = true;
        while (ended && controller.processing())
            ended = idle.wait(120000);
        if (!ended || controller.progressValue() != uint(ids.size())) {
            const std::string why = "the batch did not end: " + std::to_string(controller.progressValue())
                + " of " + std::to_string(ids.size()) + ", " + std::to_string(list->checkedIdList().size())
                + " checked";
            state.SkipWithError(why.c_str());
            return;
        }
    }
}

BENCHMARK(bareAccepts)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(batchAccept)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return BenchmarkMain::run(
        argc, argv, BenchmarkMain::Application::Gui, [] { session = SessionFixture::signedIn(); },
        [] { session.reset(); });
}
