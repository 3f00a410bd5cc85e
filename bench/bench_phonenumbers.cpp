// Phone numbers through the native phone-number service, as table cells
// format them.
//
// Goal: formatInternational of 1,000 valid numbers it has not read before
// through LibphonenumberWebkitWrapper costs at most 1.2 times calling the library
// document's function directly in the same engine. firstUse records what
// the first phone field or cell pays: the private engine and the document
// with the library (about 250 KB of script) made and parsed.
#include "application/UiModules.h"
#include "tools/validators/LibphonenumberWebkitWrapper.h"

#include "common/BenchmarkMain.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QStringList>
#include <QUrl>

#include "common/Smoke.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// 1,000 valid US numbers in the shapes people type them; each batch holds
// other numbers, so that the wrapper reads every number of a timed pass
// from the library instead of from the readings it keeps.
QStringList numbers(int batch)
{
    const char *areas[] = { "202", "312", "415", "617", "713", "305", "206", "512" };
    QStringList out;
    for (int i = 0; i < 1000; ++i) {
        const QString area = QString::fromLatin1(areas[i % 8]);
        const QString line = QStringLiteral("%1").arg(1000 + (i * 7) % 9000, 4, 10, QLatin1Char('0'));
        const QString exchange = QStringLiteral("%1").arg(200 + (i * 13 + batch) % 700);
        switch (i % 3) {
        case 0:
            out.append(area + exchange + line);
            break;
        case 1:
            out.append(QStringLiteral("(%1) %2-%3").arg(area, exchange, line));
            break;
        default:
            out.append(QStringLiteral("+1 %1 %2 %3").arg(area, exchange, line));
            break;
        }
    }
    return out;
}

void throughWrapper(benchmark::State &state)
{
    const LibphonenumberWebkitWrapper *wrapper = LibphonenumberWebkitWrapper::instance();
    if (!wrapper->isValid(numbers(0).first())) {
        state.SkipWithError("the library document did not load");
        return;
    }
    int batch = 1;
    for (auto _ : state) {
        state.PauseTiming();
        const QStringList list = numbers(batch++);
        state.ResumeTiming();
        for (const QString &number : list)
            benchmark::DoNotOptimize(wrapper->formatInternational(number));
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(throughWrapper)->Unit(benchmark::kMillisecond);

void documentDirectly(benchmark::State &state)
{
    QObject *document = LibphonenumberWebkitWrapper::instance()->document();
    if (!document) {
        state.SkipWithError("the library document did not load");
        return;
    }
    int batch = 1;
    for (auto _ : state) {
        state.PauseTiming();
        const QStringList list = numbers(batch++);
        state.ResumeTiming();
        for (const QString &number : list) {
            QVariant result;
            QMetaObject::invokeMethod(
                document, "formatInternational", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, number));
            benchmark::DoNotOptimize(result);
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(documentDirectly)->Unit(benchmark::kMillisecond);

// What the wrapper's construction does: an engine, the document, the library.
void firstUse(benchmark::State &state)
{
    for (auto _ : state) {
        auto engine = std::make_unique<QQmlEngine>();
        QQmlComponent component(
            engine.get(), QUrl(QString::fromLatin1(LibphonenumberWebkitWrapper::documentUrl)));
        std::unique_ptr<QObject> document(component.create());
        if (!document) {
            state.SkipWithError("the library document did not load");
            return;
        }
        QVariant result;
        QMetaObject::invokeMethod(document.get(), "formatInternational", Q_RETURN_ARG(QVariant, result),
            Q_ARG(QVariant, numbers(0).first()));
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(firstUse)->Unit(benchmark::kMillisecond)->Iterations(Smoke::iterations(5));

} // namespace

int main(int argc, char **argv)
{
    // The library's minified script trips the engine's compile-time notes.
    qputenv("QT_LOGGING_RULES", "qt.qml.compiler=false");
    return BenchmarkMain::run(argc, argv, BenchmarkMain::Application::Gui);
}
