/*
 * Prepares the process around the benchmarks in a fixed order: environment, application object,
 * setUp, benchmarks, tearDown. The variables are set first because Qt reads them when the
 * application and its paths are first used.
 */
#include "BenchmarkMain.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

int BenchmarkMain::run(int argc, char **argv, Application kind, const std::function<void()> &setUp,
    const std::function<void()> &tearDown)
{
    // Declared before the application object, so the folder is removed only after that object is
    // gone.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toLocal8Bit());

    std::unique_ptr<QCoreApplication> app;
    if (kind == Application::Gui || kind == Application::Widgets) {
        // A platform chosen by the caller wins; otherwise no display is needed.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (kind == Application::Widgets)
            app = std::make_unique<QApplication>(argc, argv);
        else
            app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    if (setUp)
        setUp();

    // Takes its own arguments out of argv, so whatever remains is unknown and ends the run with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        if (tearDown)
            tearDown();
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (tearDown)
        tearDown();
    return 0;
}
