/*
 * Prepares a dump folder for the running build and posts the minidumps found under the common root
 * to the crash report host. init sets the folders, installs the handler and then calls
 * sendReports, which lists the dumps and starts one upload for each that has a build number.
 * Version and build are not stored in a dump's record on disk but read back from its folder names,
 * so the layout made in init and the parsing in getMinidumpList must change together. A null `d`
 * marks the handler as destroyed and turns init and writeMinidump into no-ops.
 */
#include "CrashHandler.h"

#include "BuildConfig.h"
#include "CrashHandlerPrivate.h"
#include "CrashSignalHandler.h"
#include "tools/configuration/DeploymentSettings.h"
#include "tools/configuration/ServiceEndpoint.h"
#include "tools/logging/Logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSysInfo>

namespace {
// Counts an upload from its post until its network manager is destroyed, which is later than the
// end of the reply.
int g_uploadsInProgress = 0;

// The name goes into the quoted header value as it is, so it must contain no quote.
QHttpPart textPart(const char *name, const QString &value)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
        QStringLiteral("form-data; name=\"%1\"").arg(QLatin1String(name)));
    part.setBody(value.toUtf8());
    return part;
}
} // namespace

CrashHandler *CrashHandler::instance()
{
    static CrashHandler handler;
    return &handler;
}

CrashHandler::CrashHandler()
    : d(new CrashHandlerPrivate)
{
    CrashHandlerPrivate::pHandler = nullptr;
}

CrashHandler::~CrashHandler()
{
    // After destroy() `d` is null and there is nothing left to delete.
    if (d) {
        delete CrashHandlerPrivate::pHandler;
        CrashHandlerPrivate::pHandler = nullptr;
        delete d;
        d = nullptr;
    }
}

void CrashHandler::init(const QString &baseFolder)
{
    if (!d)
        return;

    // The root above all versions, so that getMinidumpList also finds dumps of other builds. With
    // the base folder /data, version 1.2 and build 345, the dumps go to /data/minidumps/1.2/345.
    m_minidumpPath = QDir(baseFolder + QStringLiteral("/minidumps")).absolutePath();
    QDir versionFolder(QDir(m_minidumpPath).absolutePath() + QLatin1Char('/')
        + QString::fromLatin1(BuildConfig::applicationVersion));
    const QString dumpFolder
        = versionFolder.absolutePath() + QLatin1Char('/') + QString::number(BuildConfig::buildNumber);
    if (!QDir(dumpFolder).exists() && !QDir().mkpath(dumpFolder))
        qCWarning(lcCrash) << "Cannot create the crash dump folder" << dumpFolder;

    CrashHandlerPrivate::InitCrashHandler(QDir(dumpFolder).absolutePath());
    // Needs m_minidumpPath, without which the list of dumps is empty.
    sendReports();
}

void CrashHandler::setReportCrashesToSystem(bool report)
{
    if (d)
        CrashHandlerPrivate::bReportCrashesToSystem.store(report);
}

bool CrashHandler::writeMinidump()
{
    if (!d)
        return false;
    // Without an installed handler this counts as a failed write.
    const bool written = CrashHandlerPrivate::pHandler && CrashHandlerPrivate::pHandler->writeMinidump();
    if (!written)
        qCWarning(lcCrash) << "writeMinidump() failed.";
    return written;
}

QList<MinidumpInfo> CrashHandler::getMinidumpList() const
{
    QList<MinidumpInfo> list;
    if (m_minidumpPath.isEmpty())
        return list;

    QDirIterator it(m_minidumpPath, { QStringLiteral("*.dmp") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Opened just to pass over dumps that cannot be read; the contents are not used here.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        file.close();

        const QStringList parts = path.split(QLatin1Char('/'), Qt::KeepEmptyParts);
        const qsizetype n = parts.size();
        MinidumpInfo info;
        if (n >= 2) {
            bool isNumber = false;
            const int build = parts.at(n - 2).toInt(&isNumber, 10);
            if (isNumber && build != 0)
                info.build = parts.at(n - 2);
        }
        // For minidumps/1.2/345/x.dmp the folder above the file is a number other than 0, so 345
        // is the build and 1.2, one level up, the version. For minidumps/1.2/x.dmp the build stays
        // empty and the version is the folder directly above the file.
        const qsizetype versionIndex = info.build.isEmpty() ? n - 2 : n - 3;
        if (versionIndex >= 0)
            info.version = parts.at(versionIndex);

        const QFileInfo fileInfo(path);
        info.fileName = fileInfo.fileName();
        info.path = path;
        // Not every file system keeps a birth time.
        info.date = fileInfo.birthTime().isValid() ? fileInfo.birthTime() : fileInfo.lastModified();
        info.os = operatingSystemName();
        list.append(info);
    }
    return list;
}

void CrashHandler::clearMinidumpPath()
{
    // The list is complete before the first removal, so no directory is changed while it is being
    // walked.
    for (const MinidumpInfo &dump : getMinidumpList())
        removeMinidump(dump.path);
}

bool CrashHandler::removeMinidump(const QString &path)
{
    return QFile::remove(path);
}

void CrashHandler::sendReports()
{
    const QList<MinidumpInfo> dumps = instance()->getMinidumpList();
    for (const MinidumpInfo &dump : dumps) {
        // A dump outside a build folder cannot be assigned to a build and is deleted unsent.
        if (dump.build.isEmpty()) {
            removeMinidump(dump.path);
            continue;
        }
        upload(dump);
    }
}

// Starts the upload and returns; the rest happens in the event loop. The dump is deleted if it is
// empty or once the host has answered 200, and otherwise stays for a later sendReports.
void CrashHandler::upload(const MinidumpInfo &dump)
{
    auto *file = new QFile(dump.path);
    if (!file->open(QIODevice::ReadOnly)) {
        delete file;
        return;
    }
    if (file->size() <= 0) {
        // Closed before the removal, since Windows does not delete a file that is held open.
        file->close();
        delete file;
        removeMinidump(dump.path);
        return;
    }

    const QUrl endpoint
        = ServiceEndpoint::url(DeploymentSettings::crashReportHost(), QStringLiteral("/crashreports"));
    if (!endpoint.isValid()) {
        // No crash-report host in this installation: the dump stays.
        delete file;
        return;
    }

    auto *multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart dumpPart;
    dumpPart.setHeader(QNetworkRequest::ContentDispositionHeader,
        QStringLiteral("form-data; name=\"upload_file_minidump\"; filename=\"appcore.dmp\""));
    dumpPart.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
    dumpPart.setBodyDevice(file);
    // The body is read from the file during the upload, so the file must live as long as the
    // multipart. The multipart in turn becomes a child of the reply, and the reply belongs to the
    // manager, so deleting the manager frees them all.
    file->setParent(multipart);
    multipart->append(dumpPart);
    multipart->append(textPart("ver", dump.version));
    multipart->append(textPart("prod", QCoreApplication::applicationName()));
    multipart->append(textPart("build", dump.build));
    multipart->append(textPart("os", dump.os));

    // Network access of its own: no tokens, no retries, nothing shown.
    auto *manager = new QNetworkAccessManager;
    ++g_uploadsInProgress;

    QNetworkReply *reply = manager->post(QNetworkRequest(endpoint), multipart);
    multipart->setParent(reply);
    const QString path = dump.path;
    QObject::connect(reply, &QNetworkReply::finished, manager, [reply, manager, path] {
        // Without an HTTP answer the attribute is invalid and reads as 0, so a failed connection
        // keeps the dump just as a status of 404 does.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status == 200) {
            // The reply, the body and the open file go with the manager;
            // the dump is deleted after them.
            QObject::connect(manager, &QObject::destroyed, [path] { QFile::remove(path); });
        }
        // Connected for failures too. Slots run in the order they were connected, so a delivered
        // dump is removed before the count falls.
        QObject::connect(manager, &QObject::destroyed, [] { --g_uploadsInProgress; });
        // Deferred because this runs inside a signal of the reply, which the manager deletes along
        // with itself.
        manager->deleteLater();
    });
}

// May be called more than once, as deleting null does nothing.
void CrashHandler::destroy()
{
    delete CrashHandlerPrivate::pHandler;
    CrashHandlerPrivate::pHandler = nullptr;
    delete d;
    d = nullptr;
}

int CrashHandler::uploadsInProgress()
{
    return g_uploadsInProgress;
}

// Names the system of the running program, not one recorded in the dump. The platform is chosen at
// compile time; on others the kernel type is asked for at run time.
QString CrashHandler::operatingSystemName()
{
#if defined(Q_OS_MACOS)
    return QStringLiteral("macOS");
#elif defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("Linux");
#else
    return QSysInfo::kernelType();
#endif
}
