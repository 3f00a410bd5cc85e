// A program that installs the crash handler and then crashes on purpose, so
// that tests can look at what a real crash leaves behind.
//
//   crash_helper <base folder> <segv|abort|fpe|ill|bus|none|overflow-thread|overflow-pool|
//                overflow-std-thread> [options]
//     (the overflow modes exhaust the stack of a worker thread: a QThread, a
//     thread of the global thread pool, a std::thread)
//     --report-to-system   hand crashes without a dump on to earlier handlers
//     --earlier-handler    install a SIGSEGV handler before ours that exits 42
//     --no-dump-folder     remove the dump folder after installing, so no dump
//                          can be written
#include "tools/crash/CrashHandler.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>
#include <QThreadPool>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {
void earlierHandler(int)
{
    _exit(42);
}

volatile bool g_stop = false;

// Recursion that the compiler can neither fold nor turn into a loop.
[[gnu::noinline]] int overflowStack(int depth)
{
    volatile char frame[1024];
    frame[0] = char(depth);
    if (g_stop)
        return frame[0];
    return overflowStack(depth + 1) + frame[0];
}

[[noreturn]] void overflowOnWorker(const QString &mode)
{
    if (mode == QLatin1String("overflow-thread")) {
        QThread *thread = QThread::create([] { overflowStack(0); });
        thread->start();
    } else if (mode == QLatin1String("overflow-pool")) {
        QThreadPool::globalInstance()->start([] { overflowStack(0); });
    } else {
        std::thread([] { overflowStack(0); }).detach();
    }
    // The worker's crash ends the process.
    for (;;)
        QThread::sleep(1);
}

[[gnu::noinline]] void crashWith(const QString &mode)
{
    if (mode.startsWith(QLatin1String("overflow-"))) {
        overflowOnWorker(mode);
    } else if (mode == QLatin1String("segv")) {
        *reinterpret_cast<volatile int *>(0x10) = 1;
    } else if (mode == QLatin1String("abort")) {
        std::abort();
    } else if (mode == QLatin1String("fpe")) {
        // Both operands volatile, or the division is folded into a compare.
        volatile int numerator = 7;
        volatile int zero = 0;
        volatile int result = numerator / zero;
        (void)result;
    } else if (mode == QLatin1String("ill")) {
        __builtin_trap();
    } else if (mode == QLatin1String("bus")) {
        // Touching a mapped page beyond the end of a file raises SIGBUS.
        FILE *file = std::tmpfile();
        const long page = sysconf(_SC_PAGESIZE);
        auto *mapped = static_cast<volatile char *>(
            mmap(nullptr, size_t(page), PROT_READ | PROT_WRITE, MAP_SHARED, fileno(file), 0));
        mapped[0] = 1;
    }
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Ferrow One"));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3)
        return 2;
    const QString base = args.at(1);
    const QString mode = args.at(2);

    if (args.contains(QLatin1String("--earlier-handler")))
        std::signal(SIGSEGV, earlierHandler);

    CrashHandler *handler = CrashHandler::instance();
    handler->setReportCrashesToSystem(args.contains(QLatin1String("--report-to-system")));
    handler->init(base);

    if (args.contains(QLatin1String("--no-dump-folder")))
        QDir(handler->minidumpPath()).removeRecursively();

    crashWith(mode);
    return 0;
}
