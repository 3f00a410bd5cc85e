// Costs of the value helpers on the paths that run per value: every text of
// a reply is tested with DateHelper::isDateTime and every date-time turned
// into display time on a pool thread, money is formatted per table cell and
// list filters are built per request.
//
// Goals (one core of a current desktop): isDateTime below 1 us per text;
// reading, converting and writing back a reply date-time below 10 us, so
// that a page of 10,000 rows with five date columns costs under 0.5 s of
// pool time; money2String below 1 us per cell; a filter below 10 us.
//
// The computer's zone is looked up through the C library. On Linux without
// TZ in the environment each look-up checks /etc/localtime with a system
// call, which dominates the date-time figures where system calls are slow
// (run with TZ set to compare).
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/DateHelper.h"
#include "tools/converters/MoneyConverter.h"
#include "tools/http/filters/HttpFilterFormatter.h"


#include "common/BenchmarkMain.h"

#include <benchmark/benchmark.h>

static void isDateTimeText(benchmark::State &state)
{
    const QString texts[] = { QStringLiteral("2024-07-01T15:00:00.123Z"), QStringLiteral("Chicago, IL"),
        QStringLiteral("1234.50"), QStringLiteral("2024-07-01T15:00:00-05:00") };
    qsizetype i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(DateHelper::isDateTime(texts[i++ % 4]));
}
BENCHMARK(isDateTimeText);

static void replyDateTimeToDisplay(benchmark::State &state)
{
    const QString text = QStringLiteral("2024-07-01T15:00:00.123Z");
    for (auto _ : state) {
        const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
        benchmark::DoNotOptimize(DateHelper::toSystemTimeZone(parsed).toString(Qt::ISODateWithMs));
    }
}
BENCHMARK(replyDateTimeToDisplay);

static void toServerTimeZone(benchmark::State &state)
{
    const QDateTime shown(QDate(2024, 7, 1), QTime(10, 0));
    for (auto _ : state)
        benchmark::DoNotOptimize(DateHelper::toServerTimeZone(shown));
}
BENCHMARK(toServerTimeZone);

static void money2String(benchmark::State &state)
{
    double amount = -1234567.891;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MoneyConverter::money2String(amount));
        amount += 0.01;
    }
}
BENCHMARK(money2String);

static void dateFilter(benchmark::State &state)
{
    const HttpFilterFormatter *formatter = HttpFilterFormatter::instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(formatter->formatColumnFilter(
            QStringLiteral("date(pickupDate)"), QStringLiteral(">="), QStringLiteral("2024-07-01")));
}
BENCHMARK(dateFilter);

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv, BenchmarkMain::Application::Core, [] {
        ConfigurationManager::getInstance()->setTemporaryValue(
            ConfigurationManager::TimeZone, QStringLiteral("America/Chicago"));
    });
}
