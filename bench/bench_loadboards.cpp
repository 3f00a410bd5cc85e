// A load-board search answered with 2,000 loads of four stops each: the
// controller takes the reply (rows, stored loads, one sort, both tables
// reset) at most 2 times as long as the result parser reading it alone.
#include "common/BenchmarkMain.h"
#include "models/loadboards/LoadBoards.h"
#include "models/tables/TableModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Days are padded to two digits, so day 2 gives 2026-03-02T14:00:00Z. The index moves the name,
// street and latitude together, so an equal i in two loads means the same place.
QJsonObject stop(const char *type, int i, int day)
{
    return { { "type", type },
        { "scheduledDateFrom", QStringLiteral("2026-03-%1T14:00:00Z").arg(day, 2, 10, QLatin1Char('0')) },
        { "scheduledDateTo", QStringLiteral("2026-03-%1T18:00:00Z").arg(day, 2, 10, QLatin1Char('0')) },
        { "commodity", "Paper rolls" }, { "notes", "Dock 4" }, { "weight", 10000 },
        { "location",
            QJsonObject { { "name", QStringLiteral("Place %1").arg(i) }, { "timeZone", "CT" },
                { "lat", 41.85 + i * 0.0001 }, { "lon", -87.64 },
                { "address",
                    QJsonObject { { "street", QStringLiteral("%1 Main St").arg(i) }, { "city", "Chicago" },
                        { "state", "IL" }, { "zip", "60608" }, { "country", "USA" } } } } } };
}

// Built once, on the first call, and shared by both benchmarks. That call comes from parsed while
// the timer is paused, so making the JSON is not measured.
const QByteArray &searchReply()
{
    static const QByteArray reply = [] {
        QJsonArray loads;
        for (int i = 0; i < 2000; ++i) {
            // The remainder of i by 4 picks source, provider and account together: load 5 is
            // TruckStop with provider 2 and account 2, at rate 505 for 105 miles.
            const char *sources[] = { "DAT", "TruckStop", "CHRobinson", "UberFreight" };
            // Neighbouring loads overlap, since load i uses places i to i + 3: the 8,000 stops
            // name 2,003 places.
            loads.append(QJsonObject { { "source", sources[i % 4] }, { "loadNumber", QStringLiteral("LB-%1").arg(i) },
                { "rate", 500 + i % 700 }, { "loadedMiles", 100 + i % 900 }, { "weight", 30000 },
                { "equipmentType", "V" }, { "minTemperature", QJsonValue() }, { "maxTemperature", QJsonValue() },
                { "contact", QJsonObject { { "phoneNumber", "312-555-0100" }, { "email", "a@b.example.com" } } },
                { "customer", QJsonObject { { "companyName", "Midwest Shippers" } } }, { "notes", "Call ahead" },
                { "isBookable", true }, { "providerId", 1 + i % 4 },
                { "_bookDetails", QJsonObject { { "accountId", 1 + i % 4 }, { "loadNumber", i } } },
                { "stops",
                    QJsonArray { stop("Pickup", i, 2), stop("Pickup", i + 1, 2), stop("Delivery", i + 2, 3),
                        stop("Delivery", i + 3, 4) } } });
        }
        return QJsonDocument(QJsonObject { { "loads", loads }, { "errors", QJsonArray() } })
            .toJson(QJsonDocument::Compact);
    }();
    return reply;
}

// Only parseResult is timed here. The caller gets the result with the timer running and has to
// pause it before freeing the rows.
std::unique_ptr<HttpResult> parsed(benchmark::State &state)
{
    state.PauseTiming();
    auto result = std::make_unique<HttpResult>(new HttpResultParser, nullptr);
    // Building the array from pointer and size copies the bytes. A plain assignment would share
    // the static reply's data, and a write through jsonBody would then pay for the copy inside the
    // timed part.
    result->jsonBody = QByteArray(searchReply().constData(), searchReply().size());
    state.ResumeTiming();
    result->parseResult();
    return result;
}

void parserAlone(benchmark::State &state)
{
    for (auto _ : state) {
        auto result = parsed(state);
        benchmark::DoNotOptimize(result->parser->rows.size());
        state.PauseTiming();
        result.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(parserAlone)->Unit(benchmark::kMillisecond);

void throughTheController(benchmark::State &state)
{
    // One controller serves all iterations, so from the second on a reply has to replace the loads
    // of the one before: a total of 4,000 would end the run with the error below.
    LoadBoards controller;
    int buttonsResets = 0;
    QObject::connect(controller.buttonsModel(), &QAbstractItemModel::modelReset, [&buttonsResets] { ++buttonsResets; });
    for (auto _ : state) {
        auto result = parsed(state);
        controller.handleSearchReply(*result);
        benchmark::DoNotOptimize(controller.buttonsModel()->rowCount());
        state.PauseTiming();
        if (controller.loadBoardsModel()->totalCount() != 2000 || buttonsResets == 0)
            state.SkipWithError("the tables were not reset");
        // Back to zero, so that the next reply must cause a reset of its own.
        buttonsResets = 0;
        result.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(throughTheController)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv, BenchmarkMain::Application::Core, [] {
        ConfigurationManager::getInstance()->setTemporaryValue(
            ConfigurationManager::TimeZone, QStringLiteral("America/Chicago"));
    });
}
