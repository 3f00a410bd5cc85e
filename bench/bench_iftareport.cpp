// The IFTA report: an answer of 500 trucks in 40 states each handed to the
// report until the queued fleet sums have built the totals line, against
// the same answer parsed and its state rows read once; and a change of the
// state filter over those trucks until the totals line is built again,
// against filterStates of each truck table alone.
//
// Goals: the answer through the report at most 2 times the bare read; the
// filter change at most 1.5 times the tables' own filtering.
#include "models/lists/MultiComboBoxModel.h"
#include "models/reports/IFTATruckModel.h"
#include "models/reports/IFTATrucksListModel.h"
#include "models/tables/TableModel.h"
#include "tools/converters/StatesConverter.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "common/BenchmarkMain.h"

#include "common/Smoke.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

// Measures the fleet report model without a server. answer() builds one fixed JSON body and adds
// up the miles in it on the way; parsedAnswer() parses that body anew for each use, and
// listTrucks() names the trucks before a report takes the result. The totals come from work queued
// on the event loop, so summed() runs that loop until the totals line shows the expected miles.
// The two filter benchmarks share the report kept by filledReport().
const int Trucks = int(Smoke::size(500, 20));
constexpr int States = 40;

class BenchIfta : public IFTATrucksListModel
{
public:
    using IFTATrucksListModel::handleResponse;
};

QStringList stateCodes()
{
    return StatesConverter::getUsaStatesMap().keys().mid(0, States);
}

// Filled as a side effect of the first answer() call and zero until then, so answer() has to run
// before this is compared with a total.
double expectedMiles = 0;

const QByteArray &answer()
{
    static const QByteArray body = [] {
        const QStringList codes = stateCodes();
        QJsonArray trucks;
        for (int t = 1; t <= Trucks; ++t) {
            QJsonArray rows;
            for (int s = 0; s < States; ++s) {
                // Whole miles from 100 to 999, so their sum stays exact in a double; truck 1 has
                // 137 miles in state 0.
                const double miles = 100 + (t * 37 + s * 11) % 900;
                expectedMiles += miles;
                // Bought gallons run from 0 to 60, so net gallons of both signs occur: truck 1 in
                // state 5 has 192 miles, about 31 taxable gallons and 60 bought, which nets to
                // about -29. The tax is 0.25 per taxable gallon rounded to cents, whatever taxRate
                // says.
                rows.append(QJsonObject { { "state", codes.at(s) }, { "distanceDriven", miles },
                    { "taxableGallons", miles / 6.2 }, { "boughtGallons", (t + s) % 7 * 10.0 },
                    { "netTaxableGallons", miles / 6.2 - (t + s) % 7 * 10.0 }, { "taxRate", 0.2 + s * 0.01 },
                    { "taxSurchargeRate", s % 10 == 0 ? 0.1 : 0.0 }, { "tax", std::round(miles / 6.2 * 25) / 100 } });
            }
            trucks.append(QJsonObject { { "truckId", t }, { "mpg", 6.2 }, { "truckReport", rows } });
        }
        return QJsonDocument(QJsonObject { { "errors", QJsonArray() }, { "warnings", QJsonArray() },
                                 { "fullReport", trucks } })
            .toJson(QJsonDocument::Compact);
    }();
    return body;
}

HttpResult parsedAnswer()
{
    HttpResult result(new HttpResultParser, nullptr);
    result.jsonBody = answer();
    result.parseResult();
    return result;
}

void listTrucks(BenchIfta &report)
{
    // The ids 1 to Trucks match the truckId numbers in answer(), and milesOf() and
    // filterStatesAlone() look the trucks up by them.
    for (int t = 1; t <= Trucks; ++t)
        report.addItem(QString::number(t), QStringLiteral("T%1").arg(t));
}

// Until the fleet sums have taken every truck table of `miles`.
bool summed(BenchIfta &report, double miles)
{
    // The tolerance is relative: 20,000 rows below 1000 miles allow less than 20 miles, which is
    // under the smallest row, so a total that lacks a single row is not accepted.
    const auto done = [&] {
        return report.totalModel()->rowCount() == 1
            && std::abs(report.totalModel()->rowItems(0).value(0).toDouble() - miles) <= 1e-6 * miles;
    };
    QElapsedTimer waited;
    waited.start();
    // Each pass handles events for up to 50 ms, and the wait ends after about 60 seconds. A total
    // that already matches returns without running the loop.
    while (!done() && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

void answerThroughReport(benchmark::State &state)
{
    answer();
    for (auto _ : state) {
        state.PauseTiming();
        auto report = std::make_unique<BenchIfta>();
        listTrucks(*report);
        state.ResumeTiming();
        const HttpResult result = parsedAnswer();
        report->handleResponse(result);
        if (!summed(*report, expectedMiles)) {
            state.SkipWithError("the fleet sums did not end");
            return;
        }
        // Destroying the report and delivering what is still queued happen off the clock, so
        // neither counts in the next iteration.
        state.PauseTiming();
        report.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["trucks"] = Trucks;
}
BENCHMARK(answerThroughReport)->Unit(benchmark::kMillisecond)->Iterations(Smoke::iterations(10));

void answerReadOnce(benchmark::State &state)
{
    answer();
    for (auto _ : state) {
        const HttpResult result = parsedAnswer();
        int read = 0;
        for (const QVariant &truck : result.parser->first().value(QStringLiteral("fullReport")).toList()) {
            for (const QVariant &row : truck.toMap().value(QStringLiteral("truckReport")).toList()) {
                benchmark::DoNotOptimize(row.toMap());
                ++read;
            }
        }
        if (read != Trucks * States) {
            state.SkipWithError("the answer was not read");
            return;
        }
    }
}
BENCHMARK(answerReadOnce)->Unit(benchmark::kMillisecond)->Iterations(Smoke::iterations(10));

BenchIfta &filledReport()
{
    static BenchIfta *report = [] {
        auto *made = new BenchIfta;
        listTrucks(*made);
        made->handleResponse(parsedAnswer());
        summed(*made, expectedMiles);
        return made;
    }();
    return *report;
}

// Half the states let through, then all again.
const QList<QString> &halfTheStates()
{
    static const QList<QString> half = stateCodes().mid(0, States / 2);
    return half;
}

// Adds up the miles each truck table gives under its current filter, which is the total the fleet
// line has to reach.
double milesOf(BenchIfta &report)
{
    double miles = 0;
    for (int row = 0; row < report.rowCount(); ++row)
        miles += static_cast<IFTATruckModel *>(report.truckModel(QString::number(row + 1)))->milesDrivenSum();
    return miles;
}

void stateFilterChange(benchmark::State &state)
{
    BenchIfta &report = filledReport();
    bool half = false;
    for (auto _ : state) {
        // Flipping on every pass makes each iteration a real change: first 20 of the 40 states,
        // then no checked state, which lets all through.
        half = !half;
        if (half)
            report.statesModel()->setCheckedValues(halfTheStates());
        else
            report.statesModel()->uncheckAll();
        state.PauseTiming();
        const double miles = milesOf(report);
        state.ResumeTiming();
        if (!summed(report, miles)) {
            state.SkipWithError("the fleet sums did not end");
            return;
        }
    }
}
BENCHMARK(stateFilterChange)->Unit(benchmark::kMillisecond)->Iterations(Smoke::iterations(10));

void filterStatesAlone(benchmark::State &state)
{
    BenchIfta &report = filledReport();
    QVariantList half;
    for (const QString &code : halfTheStates())
        half.append(code);
    bool halfShown = false;
    for (auto _ : state) {
        halfShown = !halfShown;
        // Calls each truck table directly, past the report's states model; the empty list plays
        // the part that uncheckAll() has in stateFilterChange().
        for (int t = 1; t <= Trucks; ++t)
            static_cast<IFTATruckModel *>(report.truckModel(QString::number(t)))
                ->filterStates(halfShown ? half : QVariantList());
        state.PauseTiming();
        // The queued sums of these calls run outside the clock.
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(filterStatesAlone)->Unit(benchmark::kMillisecond)->Iterations(Smoke::iterations(10));

} // namespace

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv, BenchmarkMain::Application::Core);
}
