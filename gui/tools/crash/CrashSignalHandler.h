#pragma once

#include <QString>

// The in-process exception handler: signal handlers for SIGSEGV, SIGBUS,
// SIGILL, SIGFPE and SIGABRT that run on an alternate stack and write a dump
// file (the signal, its code, the faulting address and a backtrace) into one
// folder, then let the process die with the signal's default action.
//
// Only one handler is installed at a time. The code that runs at crash time is
// async-signal-safe: it reads state prepared at installation, formats numbers
// by hand and uses only open/write/close, clock_gettime and
// backtrace_symbols_fd; it never allocates and never touches Qt.
class CrashSignalHandler
{
public:
    // Called after a dump attempt with the dump folder, the dump's id (its
    // file name without ".dmp"), the context given at construction and
    // whether the dump was written. Returning true marks the crash handled:
    // the process then dies with the default action. Returning false hands
    // the signal on to the handlers that were installed before this one
    // (the system's crash reporting, a debugger's, ...).
    using DumpCallback
        = bool (*)(const char *dumpFolder, const char *minidumpId, void *context, bool succeeded);

    // Prepares the dump folder and the header of every dump and installs the
    // handlers when `install` is true. A second handler cannot be installed
    // while one is: it stays uninstalled.
    CrashSignalHandler(const QString &dumpFolder, DumpCallback callback, void *context, bool install);
    ~CrashSignalHandler();

    CrashSignalHandler(const CrashSignalHandler &) = delete;
    CrashSignalHandler &operator=(const CrashSignalHandler &) = delete;

    bool isInstalled() const { return m_installed; }

    // Writes a dump of the running process now (no signal, a backtrace of
    // the calling thread). False when the file cannot be written.
    bool writeMinidump();

private:
    bool install();
    void uninstall();

    bool m_installed = false;
};
