// Start-up: from the start of the process to the first frame of the sign-in
// page, against a bare QML window that imports the same Qt modules (the part
// of a start that is Qt's own). Goal: at most 1.3 times the bare window, as
// signInPageInTurnWithBareWindow counts it: the two programs started in turn,
// the median of the sign-in page's starts against the median of the bare
// window's (the `times_bare` counter). A start's time moves by 10 ms and more
// with what else the machine does, so two runs of ten starts one after the
// other compare the machine's moments as much as the programs.
//
// Each iteration starts the program anew (offscreen, a throwaway home) and
// times until it writes "first frame" (FERROW_STARTUP_PROBE), then ends it.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTemporaryDir>

#include <vector>

#include "common/BenchmarkMain.h"

#include "common/Median.h"
#include "common/Smoke.h"

#include <benchmark/benchmark.h>

namespace {
// Seconds from the start of `program` to its "first frame" line; negative
// when it never comes.
double secondsToFirstFrame(const QString &program, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, QStringList());
    QByteArray output;
    double seconds = -1;
    while (process.waitForReadyRead(30000)) {
        output += process.readAllStandardOutput();
        if (output.contains("first frame\n")) {
            seconds = double(clock.nsecsElapsed()) / 1e9;
            break;
        }
    }
    process.kill();
    process.waitForFinished(10000);
    return seconds;
}

QProcessEnvironment startEnvironment(const QTemporaryDir &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("FERROW_STARTUP_PROBE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("HOME"), home.path());
    for (const char *name : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR" })
        environment.insert(
            QString::fromLatin1(name), home.path() + QLatin1Char('/') + QString::fromLatin1(name));
    // A service that is not there: the sign-in page does not wait for it.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    environment.insert(QStringLiteral("FERROW_SERVICE_HOST"),
        QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()));
    return environment;
}

// Makes the throwaway home's folders, owner-only.
void makeHome(const QTemporaryDir &home)
{
    for (const char *name : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR" }) {
        QDir().mkpath(home.path() + QLatin1Char('/') + QString::fromLatin1(name));
        QFile::setPermissions(home.path() + QLatin1Char('/') + QString::fromLatin1(name),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

void timeStarts(benchmark::State &state, const QString &program)
{
    QTemporaryDir home;
    makeHome(home);
    const QProcessEnvironment environment = startEnvironment(home);
    // One start first: later starts find the files in the page cache.
    secondsToFirstFrame(program, environment);
    for (auto _ : state) {
        const double seconds = secondsToFirstFrame(program, environment);
        if (seconds < 0) {
            state.SkipWithError("no first frame");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void bareWindowFirstFrame(benchmark::State &state)
{
    timeStarts(state, QStringLiteral(STARTUP_WINDOW_PATH));
}
BENCHMARK(bareWindowFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(Smoke::iterations(10));

void signInPageFirstFrame(benchmark::State &state)
{
    timeStarts(state, QStringLiteral(FERROW_ONE_PATH));
}
BENCHMARK(signInPageFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(Smoke::iterations(10));
// Each iteration starts the bare window, then the program, each in its own
// home; the iteration's time is the program's start.
void signInPageInTurnWithBareWindow(benchmark::State &state)
{
    QTemporaryDir bareHome;
    QTemporaryDir home;
    makeHome(bareHome);
    makeHome(home);
    const QString bare = QStringLiteral(STARTUP_WINDOW_PATH);
    const QString program = QStringLiteral(FERROW_ONE_PATH);
    const QProcessEnvironment bareEnvironment = startEnvironment(bareHome);
    const QProcessEnvironment environment = startEnvironment(home);
    secondsToFirstFrame(bare, bareEnvironment);
    secondsToFirstFrame(program, environment);
    std::vector<double> bareStarts;
    std::vector<double> starts;
    for (auto _ : state) {
        const double bareSeconds = secondsToFirstFrame(bare, bareEnvironment);
        const double seconds = secondsToFirstFrame(program, environment);
        if (bareSeconds < 0 || seconds < 0) {
            state.SkipWithError("no first frame");
            return;
        }
        bareStarts.push_back(bareSeconds * 1000);
        starts.push_back(seconds * 1000);
        state.SetIterationTime(seconds);
    }
    Median::compare(state, "times_bare", { "median_ms", starts }, { "bare_median_ms", bareStarts });
}
BENCHMARK(signInPageInTurnWithBareWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(Smoke::iterations(20));
} // namespace

int main(int argc, char **argv)
{
    return BenchmarkMain::run(argc, argv);
}
