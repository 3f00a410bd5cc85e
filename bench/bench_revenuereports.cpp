// The trucks report: an answer of 20,000 movements (24 fields and a colour)
// and 500 trucks (35 fields and a colour) parsed and handed to the report
// until its tables are filled, against the same answer parsed and its rows
// read once through HttpResultParser; and the report's workbook
// (reportToXlsx) against XlsxReportBuilder writing the three filled tables
// alone.
//
// Goals: the answer through the report at most 1.5 times the bare read; the
// workbook at most 1.05 times the bare builder.
#include "models/reports/TrucksReportsListModel.h"
#include "models/tables/TableModel.h"
#include "models/tables/XlsxReportBuilder.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "common/BenchmarkMain.h"

#include "common/Smoke.h"

#include <benchmark/benchmark.h>

namespace {

const int Movements = int(Smoke::size(20000, 200));
const int Trucks = int(Smoke::size(500, 10));

// The using declarations make the answer handler and the workbook writer callable from the
// benchmarks, without adding behaviour of their own.
class BenchTrucks : public TrucksReportsListModel
{
public:
    using TrucksReportsListModel::handleResponse;
    using TrucksReportsListModel::reportToXlsx;
};

// Keys of the number fields, used for each truck's row and again for the totals. With the truck
// number, the active flag and the driver groups they make up the 35 fields of a truck; a key added
// here widens both.
const char *truckNumbers[] = { "rate", "grossPay", "margin", "accessorials", "orderTotal", "distance", "loadedMiles",
    "emptyMiles", "arpm", "tollsAll", "tollsDriver", "tollsNet", "expressCodesAll", "expressCodesDriver",
    "expressCodesNet", "fuelCardsAll", "fuelCardsDriver", "fuelCardsNet", "fuelGallons", "milePerGallon",
    "fuelPerMile", "paycheck", "ownerPaycheck", "totalPaycheck", "driverCharges", "ownerCharges", "totalCharges",
    "truckCharges", "maintenance", "cost", "costPerMile", "profit" };

// Made once and kept as bytes, so both benchmarks parse exactly the same text.
const QByteArray &answer()
{
    static const QByteArray body = [] {
        const QDateTime start(QDate(2026, 11, 1), QTime(6, 0), Qt::UTC);
        QJsonArray full;
        for (int i = 0; i < Movements; ++i) {
            // Starts lie 300 s apart while a movement lasts 5400 s, so movements of different
            // trucks overlap. The cast widens the product before it is added.
            const QDateTime from = start.addSecs(qint64(i) * 300);
            // Numbers repeat as related data would: three movements share an order (0, 1 and 2
            // belong to 1000), and at full size truck 100 returns at movement 500, which gives
            // each truck 40 movements. Six of seven movements have a null co-driver.
            full.append(QJsonObject { { "driverName", QStringLiteral("Driver %1").arg(i % 90) },
                { "coDriverName", i % 7 == 0 ? QJsonValue(QStringLiteral("Driver %1").arg(i % 11)) : QJsonValue() },
                { "truckUnitNumber", QString::number(100 + i % Trucks) }, { "driverGroups", "Regional" },
                { "isTruckActive", true }, { "orderId", 1000 + i / 3 }, { "movementId", i + 1 },
                { "loaded", i % 5 != 0 }, { "orderType", 1 }, { "splitDrop", i % 9 == 0 },
                { "origin", QStringLiteral("Chicago, IL") }, { "destination", QStringLiteral("Joliet, IL") },
                { "dateFrom", from.toString(Qt::ISODateWithMs) },
                { "dateTo", from.addSecs(5400).toString(Qt::ISODateWithMs) }, { "orderRate", 1200.0 + i % 300 },
                { "grossPay", 350.25 }, { "margin", 849.75 }, { "orderAccessorials", 75.0 },
                { "orderTotal", 1275.0 + i % 300 }, { "arpm", 2.85 }, { "distance", 420.5 + i % 100 },
                { "paycheck", 350.25 }, { "ownerPaycheck", 0.0 }, { "totalPaycheck", 350.25 },
                { "truckGroupColor", i % 2 ? "#00acc1" : "#6d4c41" } });
        }
        QJsonArray perTruck;
        for (int t = 0; t < Trucks; ++t) {
            // The same numbers as in the movements, from 100 upwards, so each truck row has
            // movements that belong to it.
            QJsonObject row { { "truckUnitNumber", QString::number(100 + t) }, { "isTruckActive", true },
                { "driverGroups", "Regional" }, { "truckGroupColor", "#00acc1" } };
            for (const char *key : truckNumbers)
                row.insert(QLatin1String(key), 1000.5 + t);
            perTruck.append(row);
        }
        QJsonObject total { { "numOfTrucks", Trucks } };
        for (const char *key : truckNumbers)
            total.insert(QLatin1String(key), 123456.75);
        total.insert("miles", 8400000.5);
        // The root is one object with two lists and a totals object, not a list of rows;
        // answerReadOnce depends on this when it takes the whole report from a single first().
        return QJsonDocument(QJsonObject { { "fullReport", full }, { "shortReport", perTruck }, { "totalReport", total } })
            .toJson(QJsonDocument::Compact);
    }();
    return body;
}

// A new result for each call, with the body set before parseResult() reads it. Both answer
// benchmarks call this inside their timed loops, so parsing counts on both sides and the
// difference lies in what follows it.
HttpResult parsedAnswer()
{
    HttpResult result(new HttpResultParser, nullptr);
    result.jsonBody = answer();
    result.parseResult();
    return result;
}

void answerThroughReport(benchmark::State &state)
{
    answer();
    // One report takes all the answers, so from the second round on it replaces filled tables. The
    // exact row count below would also catch rows added to the old ones: 40,000 instead of 20,000.
    BenchTrucks report;
    for (auto _ : state) {
        const HttpResult result = parsedAnswer();
        report.handleResponse(result);
        if (report.reportModel()->rowCount() != Movements || report.trucksTotalModel()->rowCount() != Trucks) {
            state.SkipWithError("the report did not take the answer");
            return;
        }
    }
    state.counters["movements"] = Movements;
}
BENCHMARK(answerThroughReport)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<2>);

void answerReadOnce(benchmark::State &state)
{
    answer();
    for (auto _ : state) {
        const HttpResult result = parsedAnswer();
        const QVariantMap report = result.parser->first();
        int read = 0;
        // Only the two lists are walked, 20,000 + 500 rows at full size; the totals object is not
        // counted.
        for (const char *list : { "fullReport", "shortReport" })
            for (const QVariant &row : report.value(QLatin1String(list)).toList()) {
                const QVariantMap map = row.toMap();
                // Keeps the compiler from dropping the map, whose making is the work to be
                // measured.
                benchmark::DoNotOptimize(map);
                ++read;
            }
        if (read != Movements + Trucks) {
            state.SkipWithError("the answer was not read");
            return;
        }
    }
}
BENCHMARK(answerReadOnce)->Unit(benchmark::kMillisecond)->Apply(Smoke::minTime<2>);

// Filled once, on the first call, and shared by both workbook benchmarks, so they write the same
// tables. It is never deleted, which keeps the models out of the destruction of statics at exit.
BenchTrucks &filledReport()
{
    static BenchTrucks *report = [] {
        auto *made = new BenchTrucks;
        made->handleResponse(parsedAnswer());
        return made;
    }();
    return *report;
}

void workbookThroughReport(benchmark::State &state)
{
    // Fetched ahead of the loop, so that parsing and filling do not count as workbook time.
    BenchTrucks &report = filledReport();
    for (auto _ : state) {
        const QByteArray bytes = report.reportToXlsx();
        if (bytes.isEmpty()) {
            state.SkipWithError("the workbook was not written");
            return;
        }
    }
}
BENCHMARK(workbookThroughReport)->Unit(benchmark::kMillisecond)->Iterations(Smoke::iterations(5));

void workbookBare(benchmark::State &state)
{
    BenchTrucks &report = filledReport();
    for (auto _ : state) {
        // A new builder in each round, so no round starts with the tables of the one before.
        XlsxReportBuilder xlsx;
        xlsx.table(QStringLiteral("Report"), report.reportModel());
        xlsx.table(QStringLiteral("Total"), report.totalModel());
        const QByteArray bytes = xlsx.generate();
        if (bytes.isEmpty()) {
            state.SkipWithError("the bare workbook failed");
            return;
        }
    }
}
BENCHMARK(workbookBare)->Unit(benchmark::kMillisecond)->Iterations(Smoke::iterations(5));

} // namespace

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv, BenchmarkMain::Application::Core);
}
