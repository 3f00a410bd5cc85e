// Merging exported parts into one PDF: mergePdfFiles of 200 documents of 1 to
// 5 pages and writing the result, against the qpdf command doing the same
// from files (`qpdf --empty --pages <files> -- out.pdf`, Debian's qpdf).
//
// Goal: at most 1.1 times the command.
#include "common/BenchmarkMain.h"
#include "common/PdfFixtures.h"
#include "tools/converters/FileConverter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
constexpr int documentCount = 200;

struct Inputs
{
    QTemporaryDir dir;
    QList<QByteArray> documents;
    QStringList paths;

    Inputs()
    {
        for (int i = 0; i < documentCount; ++i) {
            documents.append(PdfFixtures::makePdf(1 + i % 5, QStringLiteral("part %1").arg(i)));
            const QString path = dir.filePath(QStringLiteral("part%1.pdf").arg(i, 3, 10, QLatin1Char('0')));
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(documents.last());
            paths.append(path);
        }
    }
};

Inputs &inputs()
{
    static Inputs shared;
    return shared;
}
} // namespace

static void mergePdfFilesOf200(benchmark::State &state)
{
    Inputs &in = inputs();
    const QString out = in.dir.filePath(QStringLiteral("merged.pdf"));
    for (auto _ : state) {
        const QByteArray merged = FileConverter::mergePdfFiles(in.documents);
        QFile file(out);
        file.open(QIODevice::WriteOnly);
        file.write(merged);
        file.close();
        benchmark::DoNotOptimize(merged.size());
    }
}
BENCHMARK(mergePdfFilesOf200)->Unit(benchmark::kMillisecond)->UseRealTime();

static void qpdfCommandOf200(benchmark::State &state)
{
    Inputs &in = inputs();
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    if (qpdf.isEmpty()) {
        state.SkipWithError("qpdf is not installed");
        return;
    }
    const QString out = in.dir.filePath(QStringLiteral("merged-by-qpdf.pdf"));
    const QStringList arguments = QStringList { QStringLiteral("--empty"), QStringLiteral("--pages") }
        + in.paths + QStringList { QStringLiteral("--"), out };
    for (auto _ : state) {
        QProcess process;
        process.start(qpdf, arguments);
        if (!process.waitForFinished(-1) || process.exitCode() != 0) {
            state.SkipWithError("qpdf failed");
            return;
        }
    }
}
// Wall time: the work is done in the child process.
BENCHMARK(qpdfCommandOf200)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv, BenchmarkMain::Application::Gui);
}
