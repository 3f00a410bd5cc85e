// A list table reads its page through HttpListRequest: the reply body is
// parsed on a pool thread into the rows of an HttpListResultParser.
//
// Goals, for a reply of 10,000 rows of 40 fields: the parse into a result
// costs at most 1.5 times what QJsonDocument alone needs to parse the same
// bytes, and the memory it takes at its peak stays under three times the
// reply's size ("peak/reply" counter).
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/DisplayTimeConverter.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/lists/HttpListResultParser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "common/BenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <malloc.h>
#include <memory>

// Heap accounting: every allocation of the process goes through these, so
// that the peak of live bytes during one parse can be read.
extern "C" {
void *__libc_malloc(size_t);
void *__libc_calloc(size_t, size_t);
void *__libc_realloc(void *, size_t);
void __libc_free(void *);
}

namespace {
std::atomic<bool> tracking { false };
std::atomic<long long> liveBytes { 0 };
std::atomic<long long> peakBytes { 0 };

void noteAllocated(void *p)
{
    if (!p || !tracking.load(std::memory_order_relaxed))
        return;
    const long long now = liveBytes.fetch_add(malloc_usable_size(p)) + malloc_usable_size(p);
    long long peak = peakBytes.load();
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) { }
}

void noteFreed(void *p)
{
    if (p && tracking.load(std::memory_order_relaxed))
        liveBytes.fetch_sub(malloc_usable_size(p));
}
} // namespace

extern "C" {
void *malloc(size_t size)
{
    void *p = __libc_malloc(size);
    noteAllocated(p);
    return p;
}
void *calloc(size_t n, size_t size)
{
    void *p = __libc_calloc(n, size);
    noteAllocated(p);
    return p;
}
void *realloc(void *old, size_t size)
{
    noteFreed(old);
    void *p = __libc_realloc(old, size);
    noteAllocated(p);
    return p;
}
void free(void *p)
{
    noteFreed(p);
    __libc_free(p);
}
}

namespace {
constexpr int rowCount = 10000;

// Forty fields as an order list shows them: numbers, texts, money, dates and
// date-times, flags and three names of related records.
QStringList listFields()
{
    QStringList fields { QStringLiteral("id") };
    for (int i = 0; i < 20; ++i)
        fields.append(QStringLiteral("text%1").arg(i));
    for (int i = 0; i < 8; ++i)
        fields.append(QStringLiteral("amount%1").arg(i));
    for (int i = 0; i < 4; ++i)
        fields.append(QStringLiteral("date%1").arg(i));
    for (int i = 0; i < 4; ++i)
        fields.append(QStringLiteral("flag%1").arg(i));
    fields << QStringLiteral("customer.name") << QStringLiteral("driver.name")
           << QStringLiteral("truck.number");
    return fields;
}

QByteArray listReply()
{
    static const QByteArray reply = [] {
        QJsonArray items;
        for (int row = 0; row < rowCount; ++row) {
            QJsonObject item { { QStringLiteral("id"), 100000 + row } };
            for (int i = 0; i < 20; ++i)
                item.insert(
                    QStringLiteral("text%1").arg(i), QStringLiteral("Value %1 of row %2").arg(i).arg(row));
            for (int i = 0; i < 8; ++i)
                item.insert(QStringLiteral("amount%1").arg(i), row * 1.25 + i);
            item.insert(QStringLiteral("date0"), QStringLiteral("2024-03-05T20:30:00Z"));
            item.insert(QStringLiteral("date1"), QStringLiteral("2024-03-06T08:00:00.000Z"));
            item.insert(QStringLiteral("date2"), QStringLiteral("2024-03-07"));
            item.insert(QStringLiteral("date3"), QJsonValue::Null);
            for (int i = 0; i < 4; ++i)
                item.insert(QStringLiteral("flag%1").arg(i), (row + i) % 2 == 0);
            item.insert(QStringLiteral("customer"),
                QJsonObject { { QStringLiteral("id"), row % 50 },
                    { QStringLiteral("name"), QStringLiteral("Customer %1").arg(row % 50) } });
            item.insert(QStringLiteral("driver"),
                QJsonObject { { QStringLiteral("name"), QStringLiteral("Driver %1").arg(row % 80) } });
            item.insert(QStringLiteral("truck"),
                QJsonObject { { QStringLiteral("number"), QStringLiteral("T-%1").arg(row % 30) } });
            items.append(item);
        }
        QJsonArray colors;
        for (int row = 0; row < rowCount; row += 10)
            colors.append(QJsonObject {
                { QStringLiteral("index"), row }, { QStringLiteral("color"), QStringLiteral("red") } });
        const QJsonObject top { { QStringLiteral("items"), items }, { QStringLiteral("total"), 250000 },
            { QStringLiteral("colors"), colors } };
        return QJsonDocument(top).toJson(QJsonDocument::Compact);
    }();
    return reply;
}

void jsonDocumentAlone(benchmark::State &state)
{
    const QByteArray reply = listReply();
    for (auto _ : state) {
        auto document = std::make_unique<QJsonDocument>(QJsonDocument::fromJson(reply));
        benchmark::DoNotOptimize(document->isObject());
        state.PauseTiming(); // what is measured is the parse, not the clean-up
        document.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * reply.size());
}
BENCHMARK(jsonDocumentAlone)->Unit(benchmark::kMillisecond);

std::unique_ptr<HttpResult> parseIntoResult(const QByteArray &reply, const QStringList &fields)
{
    auto result = std::make_unique<HttpResult>(new HttpListResultParser, nullptr);
    result->parser->setFields(fields);
    result->jsonBody = reply;
    result->parseResult();
    return result;
}

// The parse alone is timed, not the clean-up after it.
void timeParses(benchmark::State &state, const QStringList &fields)
{
    const QByteArray reply = listReply();
    for (auto _ : state) {
        auto result = parseIntoResult(reply, fields);
        benchmark::DoNotOptimize(result->parser->rows.size());
        state.PauseTiming();
        result.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * reply.size());
}

// As a list table asks: with its fields.
void listReplyIntoResult(benchmark::State &state)
{
    timeParses(state, listFields());
}
BENCHMARK(listReplyIntoResult)->Unit(benchmark::kMillisecond);

// The heap taken at the peak of one parse, beside the reply that is there
// before it starts.
void listReplyPeakMemory(benchmark::State &state)
{
    const QByteArray reply = listReply();
    const QStringList fields = listFields();
    long long peakOverReply = 0;
    for (auto _ : state) {
        tracking = true;
        liveBytes = 0;
        peakBytes = 0;
        {
            auto result = parseIntoResult(reply, fields);
            benchmark::DoNotOptimize(result->parser->rows.size());
        }
        tracking = false;
        peakOverReply = std::max(peakOverReply, peakBytes.load());
    }
    state.counters["reply MB"] = double(reply.size()) / 1e6;
    state.counters["peak/reply"] = double(peakOverReply) / double(reply.size());
}
BENCHMARK(listReplyPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(2);

// Without fields the names come from the reply itself: the generic road.
void listReplyWithoutFields(benchmark::State &state)
{
    timeParses(state, QStringList());
}
BENCHMARK(listReplyWithoutFields)->Unit(benchmark::kMillisecond);
// One date-time text of a reply into display time, within a parse.
void dateConversion(benchmark::State &state)
{
    const DisplayTimeConverter dates;
    const QString text = QStringLiteral("2024-03-05T20:30:00Z");
    for (auto _ : state)
        benchmark::DoNotOptimize(dates.convert(text));
}
BENCHMARK(dateConversion)->Unit(benchmark::kNanosecond);
} // namespace

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv, BenchmarkMain::Application::Core, [] {
        ConfigurationManager::getInstance()->setTemporaryValue(
            ConfigurationManager::TimeZone, QStringLiteral("America/Chicago"));
    });
}
