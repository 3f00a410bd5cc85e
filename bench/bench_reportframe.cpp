// The report frame with the movements history: an answer of 50,000 movements
// parsed and handed to the report (handleResponse fills its table), against
// the same answer parsed and its rows read once through HttpResultParser;
// and the report's XLSX export until the file is written, against
// TableConverter::table2xlsx of the same table written by the same file
// writer, in the calling thread.
//
// Goals: the answer through the report at most 1.5 times the bare read; the
// export at most 1.1 times the bare conversion and write.
#include "models/reports/MovementsHistory.h"
#include "models/tables/TableConverter.h"
#include "models/tables/TableModel.h"
#include "tools/files/FileWriter.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>

#include "common/BenchmarkMain.h"

#include "common/Smoke.h"

#include <benchmark/benchmark.h>

namespace {

const int Rows = int(Smoke::size(50000, 200));

// The movements history with its answer and export reachable from here.
class BenchHistory : public MovementsHistory
{
public:
    using MovementsHistory::handleResponse;
};

const QByteArray &answer()
{
    static const QByteArray body = [] {
        const char *types[] = { "Pickup", "Delivery", "SplitDrop", "Stop" };
        const QDateTime start(QDate(2026, 11, 1), QTime(6, 0), Qt::UTC);
        // In the service's order: by truck, then start.
        QJsonArray rows;
        for (int i = 0; i < Rows; ++i) {
            const int truck = i / (Rows / 40 + 1);
            const QDateTime from = start.addSecs(qint64(i % (Rows / 40 + 1)) * 600);
            rows.append(QJsonObject {
                { "id", i + 1 },
                { "orderId", 1000 + i / 4 },
                { "loadNumber", QStringLiteral("LD-%1").arg(1000 + i / 4) },
                { "truckNumber", QString::number(100 + truck) },
                { "trailerNumber", QString::number(5300 + i % 60) },
                { "driverName", QStringLiteral("Driver %1").arg(i % 90) },
                { "coordinatorName", "Cora Coordinator" },
                { "loaded", i % 5 == 0 ? "Empty" : "Loaded" },
                { "distance", 12.5 + i % 700 },
                { "drop", i % 9 == 0 },
                { "startDate", from.toString(Qt::ISODateWithMs) },
                { "originAddress", QStringLiteral("%1 W Harrison St, Chicago, IL 60607").arg(100 + i % 800) },
                { "endDate", from.addSecs(5400).toString(Qt::ISODateWithMs) },
                { "destinationAddress", QStringLiteral("%1 Main St, Joliet, IL 60432").arg(1 + i % 500) },
                { "type", types[i % 4] },
                { "settlementId", i % 3 == 0 ? QJsonValue(2000 + i / 3) : QJsonValue() },
            });
        }
        return QJsonDocument(rows).toJson(QJsonDocument::Compact);
    }();
    return body;
}

// The answer as a finished request hands it on: parsed on its way.
HttpResult parsedAnswer()
{
    HttpResult result(new HttpResultParser, nullptr);
    result.jsonBody = answer();
    result.parseResult();
    return result;
}

void answerThroughReport(benchmark::State &state)
{
    answer(); // the fixture is made before the clock runs
    BenchHistory report;
    qint64 handledNs = 0;
    for (auto _ : state) {
        const HttpResult result = parsedAnswer();
        QElapsedTimer handled;
        handled.start();
        report.handleResponse(result);
        handledNs += handled.nsecsElapsed();
        if (report.reportModel()->rowCount() != Rows) {
            state.SkipWithError("the report did not take the answer");
            return;
        }
    }
    state.counters["rows"] = Rows;
    state.counters["handle_ms"] = double(handledNs) / 1e6 / double(state.iterations());
}
BENCHMARK(answerThroughReport)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<2>);

void answerReadOnce(benchmark::State &state)
{
    answer();
    qint64 readNs = 0;
    for (auto _ : state) {
        const HttpResult result = parsedAnswer();
        QElapsedTimer reading;
        reading.start();
        int read = 0;
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
            benchmark::DoNotOptimize(row);
            ++read;
        }
        readNs += reading.nsecsElapsed();
        if (read != Rows) {
            state.SkipWithError("the answer was not read");
            return;
        }
    }
    state.counters["rows"] = Rows;
    state.counters["read_ms"] = double(readNs) / 1e6 / double(state.iterations());
}
BENCHMARK(answerReadOnce)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<2>);

BenchHistory &filledReport()
{
    static BenchHistory *report = [] {
        auto *made = new BenchHistory;
        made->handleResponse(parsedAnswer());
        return made;
    }();
    return *report;
}

void xlsxExport(benchmark::State &state)
{
    BenchHistory &report = filledReport();
    QTemporaryDir dir;
    const QUrl file = QUrl::fromLocalFile(dir.filePath(QStringLiteral("movements.xlsx")));
    for (auto _ : state) {
        report.exportToFile(file);
        QElapsedTimer waited;
        waited.start();
        while (!report.exportEnabled() && waited.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (!report.exportEnabled() || QFile(file.toLocalFile()).size() == 0) {
            state.SkipWithError("the export did not end");
            return;
        }
    }
}
BENCHMARK(xlsxExport)->Unit(benchmark::kMillisecond)->Iterations(Smoke::iterations(5));

void xlsxBare(benchmark::State &state)
{
    BenchHistory &report = filledReport();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("movements.xlsx"));
    for (auto _ : state) {
        const QByteArray bytes = TableConverter::table2xlsx(report.reportModel());
        if (bytes.isEmpty() || !FileWriter::writeAll(path, bytes)) {
            state.SkipWithError("the bare export failed");
            return;
        }
    }
}
BENCHMARK(xlsxBare)->Unit(benchmark::kMillisecond)->Iterations(Smoke::iterations(5));

} // namespace

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv, BenchmarkMain::Application::Core);
}
