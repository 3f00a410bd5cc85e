#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class CrashHandlerPrivate;

// One crash dump found on disk.
struct MinidumpInfo
{
    QString fileName;
    QString path;
    QDateTime date;  // the file's birth time
    QString version; // the version folder above it
    QString build;   // the numbered build folder holding it, or empty
    QString os;
};

// Keeps the crash dumps of the program: installs the in-process handler that
// writes them into <base>/minidumps/<version>/<build>/ and, at every start,
// posts each dump left on disk to the crash-report host ("/crashreports"),
// deleting those the host accepts with 200. One instance per process.
class CrashHandler
{
public:
    static CrashHandler *instance();

    ~CrashHandler();

    // Builds the folders under `baseFolder`, installs the handler and sends
    // the reports. Does nothing after destroy().
    void init(const QString &baseFolder);
    void setReportCrashesToSystem(bool report);
    // Writes a dump of the running process now; logs and returns false when
    // that fails.
    bool writeMinidump();

    // Every readable "*.dmp" file under the minidump folder, at any depth.
    QList<MinidumpInfo> getMinidumpList() const;
    void clearMinidumpPath();
    bool removeMinidump(const QString &path);
    // Posts every dump; empty ones and those outside a build folder are
    // deleted without upload. Nothing is posted when no host is configured.
    void sendReports();

    // Uninstalls the handler; init(), setReportCrashesToSystem() and
    // writeMinidump() do nothing afterwards.
    void destroy();

    QString minidumpPath() const { return m_minidumpPath; }

    // Uploads started by sendReports() whose network access is not yet
    // released.
    static int uploadsInProgress();

    // The platform name sent with every report.
    static QString operatingSystemName();

private:
    CrashHandler();
    CrashHandler(const CrashHandler &) = delete;
    CrashHandler &operator=(const CrashHandler &) = delete;

    void upload(const MinidumpInfo &dump);

    CrashHandlerPrivate *d = nullptr;
    QString m_minidumpPath;
};
