// A file dropped on a page is read whole on the GUI thread: reading one of
// the largest accepted size (25 MiB) through DragAndDropController must cost
// at most 1.2 times a plain QFile::readAll of the same file, so the checks
// (regular file, size, one byte over the limit) add next to nothing.
#include "models/files/DragAndDropController.h"

#include "common/BenchmarkMain.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString &largestFile()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString name = dir.filePath(QStringLiteral("drop.bin"));
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(name));
        QByteArray block(1024 * 1024, '\0');
        for (int i = 0; i < block.size(); ++i)
            block[i] = char(i * 31 + 7);
        for (int i = 0; i < 25; ++i)
            file.write(block);
        return name;
    }();
    return path;
}

} // namespace

static void readLocalFiles(benchmark::State &state)
{
    DragAndDropController controller;
    qsizetype bytes = 0;
    QObject::connect(&controller, &DragAndDropController::fileDropped,
        [&bytes](const QString &, const QByteArray &data) { bytes = data.size(); });
    const QList<QUrl> urls { QUrl::fromLocalFile(largestFile()) };
    for (auto _ : state) {
        controller.readLocalFiles(urls);
        benchmark::DoNotOptimize(bytes);
    }
    if (bytes != qsizetype(DragAndDropController::sizeLimit))
        state.SkipWithError("the file was not delivered whole");
    state.SetBytesProcessed(state.iterations() * qint64(DragAndDropController::sizeLimit));
}
BENCHMARK(readLocalFiles)->Unit(benchmark::kMillisecond);

static void qfileReadAll(benchmark::State &state)
{
    for (auto _ : state) {
        QFile file(largestFile());
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot open the file");
        const QByteArray data = file.readAll();
        benchmark::DoNotOptimize(data.constData());
    }
    state.SetBytesProcessed(state.iterations() * qint64(DragAndDropController::sizeLimit));
}
BENCHMARK(qfileReadAll)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv);
}
