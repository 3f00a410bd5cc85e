// The truck map's list takes the fleet's last positions in one reply: for a
// fleet of 2,000 trucks, from the reply's bytes to the last marker announced
// (addTruck) at most 1.5 times what the generic parser needs for the same
// reply, in the same run: its parse alone, and its parse with every row read
// once, as any list of the reply reads it.
#include "models/planning/TruckMapListModel.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include "common/BenchmarkMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <memory>

constexpr int truckCount = 2000;

struct TruckMapReplyBench
{
    static void handle(TruckMapListModel &model, const HttpResult &result) { model.handleReply(result); }
};

namespace {

QByteArray fleetReply()
{
    static const QByteArray reply = [] {
        QJsonArray rows;
        for (int i = 0; i < truckCount; ++i)
            rows.append(QJsonObject { { QStringLiteral("truckId"), 1000 + i },
                { QStringLiteral("unitNumber"), QString::number(5000 + i) },
                { QStringLiteral("address"), QStringLiteral("%1 Main St, Springfield, IL 62701, US").arg(i) },
                { QStringLiteral("lastDateUpdated"), QStringLiteral("2026-03-04T05:06:07.000Z") },
                { QStringLiteral("driverName"), QStringLiteral("Driver %1").arg(i) },
                { QStringLiteral("coDriverName"), i % 3 ? QString() : QStringLiteral("Co-driver %1").arg(i) },
                { QStringLiteral("trailerUnitNumber"), QStringLiteral("T-%1").arg(i) },
                { QStringLiteral("trailerType"), QStringLiteral("V") },
                { QStringLiteral("provider"), i % 2 ? QStringLiteral("Samsara") : QString() },
                { QStringLiteral("latitude"), 30.0 + (i % 100) * 0.1 },
                { QStringLiteral("longitude"), -100.0 + (i / 100) * 0.5 } });
        return QJsonDocument(rows).toJson(QJsonDocument::Compact);
    }();
    return reply;
}

std::unique_ptr<HttpResult> resultWithBody(const QByteArray &reply)
{
    auto result = std::make_unique<HttpResult>(new HttpResultParser, nullptr);
    result->jsonBody = QByteArray(reply.constData(), reply.size());
    return result;
}

// The base: the generic parser on the reply, nothing else.
void genericParser(benchmark::State &state)
{
    const QByteArray reply = fleetReply();
    for (auto _ : state) {
        state.PauseTiming();
        auto result = resultWithBody(reply);
        state.ResumeTiming();
        result->parseResult();
        benchmark::DoNotOptimize(result->parser->first());
        state.PauseTiming();
        result.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(genericParser)->Unit(benchmark::kMillisecond);

// The generic parser as a list reads it: the parse, then every row once.
void genericParserEveryRow(benchmark::State &state)
{
    const QByteArray reply = fleetReply();
    for (auto _ : state) {
        state.PauseTiming();
        auto result = resultWithBody(reply);
        state.ResumeTiming();
        result->parseResult();
        int rows = 0;
        for (auto row = result->parser->first(); !row.isEmpty(); row = result->parser->next())
            ++rows;
        benchmark::DoNotOptimize(rows);
        state.PauseTiming();
        result.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(genericParserEveryRow)->Unit(benchmark::kMillisecond);

// The same parse, then the list filled and every marker announced.
void replyToLastMarker(benchmark::State &state)
{
    const QByteArray reply = fleetReply();
    TruckMapListModel model;
    int markers = 0;
    QObject::connect(&model, &TruckMapListModel::addTruck, [&markers] { ++markers; });
    for (auto _ : state) {
        state.PauseTiming();
        auto result = resultWithBody(reply);
        model.clearEverything(); // as a reload empties the list first
        markers = 0;
        state.ResumeTiming();
        result->parseResult();
        TruckMapReplyBench::handle(model, *result);
        state.PauseTiming();
        if (markers != truckCount)
            state.SkipWithError("not every truck was announced");
        result.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(replyToLastMarker)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv);
}
