// A list table reads its page through HttpListRequest: the reply body is
// parsed on a pool thread into the rows of an HttpListResultParser.
//
// Goals, for a reply of 10,000 rows of 40 fields, against what QJsonDocument
// alone needs to parse the same bytes: the parse into a result with the
// request's fields at most 0.5 times, without them (names taken from the
// items) at most 1.0 times, and the memory it takes at its peak under 2.5
// times the reply's size. The rows keep the reply's bytes and make their
// values when read: listReplyEveryRowRead shows what reading them all adds.
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/DisplayTimeConverter.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/lists/HttpListResultParser.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "common/BenchmarkMain.h"

#include "common/Smoke.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstring>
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

// A result holding a body of its own, as a reply's readAll() gives it.
std::unique_ptr<HttpResult> resultWithBody(const QByteArray &reply, const QStringList &fields)
{
    auto result = std::make_unique<HttpResult>(new HttpListResultParser, nullptr);
    result->parser->setFields(fields);
    result->jsonBody = QByteArray(reply.constData(), reply.size());
    return result;
}

// The parse alone is timed, not the making of the body or the clean-up.
void timeParses(benchmark::State &state, const QStringList &fields)
{
    const QByteArray reply = listReply();
    for (auto _ : state) {
        state.PauseTiming();
        auto result = resultWithBody(reply, fields);
        state.ResumeTiming();
        result->parseResult();
        benchmark::DoNotOptimize(result->parser->rows.size());
        state.PauseTiming();
        result.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * reply.size());
}

// Resident memory of the process in bytes: now, and its peak since the last
// resetResidentPeak().
long long residentBytes(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qsizetype(strlen(key))).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

void resetResidentPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// As a list table asks: with its fields.
void listReplyIntoResult(benchmark::State &state)
{
    timeParses(state, listFields());
}
BENCHMARK(listReplyIntoResult)->Unit(benchmark::kMillisecond);

// The memory taken at the peak of one parse, beside the reply that is there
// before it starts: the heap allocated ("peak/reply"), and the memory the
// parse actually touched ("resident peak/reply"; a reader may reserve room
// it never uses, which costs address space but no memory).
void listReplyPeakMemory(benchmark::State &state)
{
    const QByteArray reply = listReply();
    const QStringList fields = listFields();
    long long peakOverReply = 0;
    long long residentOverReply = 0;
    for (auto _ : state) {
        auto result = resultWithBody(reply, fields);
        malloc_trim(0); // what earlier parses freed is not counted as touched
        resetResidentPeak();
        const long long residentBefore = residentBytes("VmRSS:");
        tracking = true;
        liveBytes = 0;
        peakBytes = 0;
        result->parseResult();
        benchmark::DoNotOptimize(result->parser->rows.size());
        tracking = false;
        residentOverReply = std::max(residentOverReply, residentBytes("VmHWM:") - residentBefore);
        result.reset();
        peakOverReply = std::max(peakOverReply, peakBytes.load());
    }
    state.counters["reply MB"] = double(reply.size()) / 1e6;
    state.counters["peak/reply"] = double(peakOverReply) / double(reply.size());
    state.counters["resident peak/reply"] = double(residentOverReply) / double(reply.size());
}
BENCHMARK(listReplyPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(Smoke::iterations(2));

// Without fields the names come from the items themselves (a first pass).
void listReplyWithoutFields(benchmark::State &state)
{
    timeParses(state, QStringList());
}
BENCHMARK(listReplyWithoutFields)->Unit(benchmark::kMillisecond);

// The values of a list reply are made when they are read: the parse with
// the request's fields and then every row read once, as a table that shows
// them all would (for comparison with the parse alone).
void listReplyEveryRowRead(benchmark::State &state)
{
    const QByteArray reply = listReply();
    const QStringList fields = listFields();
    for (auto _ : state) {
        state.PauseTiming();
        auto result = resultWithBody(reply, fields);
        state.ResumeTiming();
        result->parseResult();
        qsizetype values = 0;
        for (const QVariantList &row : std::as_const(result->parser->rows))
            values += row.size();
        benchmark::DoNotOptimize(values);
        state.PauseTiming();
        result.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * reply.size());
}
BENCHMARK(listReplyEveryRowRead)->Unit(benchmark::kMillisecond);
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
