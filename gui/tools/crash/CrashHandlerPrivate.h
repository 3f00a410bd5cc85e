#pragma once

#include <QString>

#include <atomic>

class CrashSignalHandler;

// The crash-time state that the dump callback reaches without an object.
class CrashHandlerPrivate
{
public:
    // The installed exception handler, or null while none is.
    static CrashSignalHandler *pHandler;
    // Whether a crash whose dump could not be written is handed on to the
    // system's crash reporting (the handlers installed before ours). Read at
    // crash time, hence atomic.
    static std::atomic<bool> bReportCrashesToSystem;

    // Installs the exception handler writing into `dumpFolder`, once.
    static void InitCrashHandler(const QString &dumpFolder);
};

// Runs at crash time, after the dump was attempted: true when the crash
// counts as handled. Reads nothing but bReportCrashesToSystem.
bool DumpCallback(const char *dumpFolder, const char *minidumpId, void *context, bool succeeded);
