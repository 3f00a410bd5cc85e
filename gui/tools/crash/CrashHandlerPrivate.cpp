#include "CrashHandlerPrivate.h"

#include "CrashSignalHandler.h"

CrashSignalHandler *CrashHandlerPrivate::pHandler = nullptr;
std::atomic<bool> CrashHandlerPrivate::bReportCrashesToSystem { false };

void CrashHandlerPrivate::InitCrashHandler(const QString &dumpFolder)
{
    if (pHandler)
        return;
    pHandler = new CrashSignalHandler(dumpFolder, DumpCallback, nullptr, true);
}

bool DumpCallback(const char *, const char *, void *, bool succeeded)
{
    // Handled unless reporting to the system is wanted and no dump exists.
    if (!CrashHandlerPrivate::bReportCrashesToSystem.load(std::memory_order_relaxed))
        return true;
    return succeeded;
}
