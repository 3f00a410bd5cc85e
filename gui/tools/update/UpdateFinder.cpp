/*
 * Runs a search as a chain of fetches: doRun asks the source for the index, indexFetched picks the
 * packages worth offering, and fetchNextFile and fileFetched then alternate, one file at a time,
 * until the list is used up. The position in that list is kept in members because each step
 * resumes from a callback. Results gather in m_candidates and are copied to m_updates only after
 * the last file passed its digest check, so a failed run leaves updates() empty.
 */
#include "UpdateFinder.h"

#include "IUpdateSource.h"
#include "UpdateFeed.h"
#include "UpdateTarget.h"
#include "tools/logging/Logging.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStandardPaths>
#include <QVersionNumber>

UpdateFinder::UpdateFinder(UpdateTarget *target, QObject *parent)
    : UpdateTask(parent)
    , m_target(target)
{ }

QString UpdateFinder::downloadFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/updates");
}

void UpdateFinder::doRun()
{
    m_candidates.clear();
    m_updates.clear();
    IUpdateSource *source = m_target ? m_target->updateSource() : nullptr;
    // Having nothing to search is no error: the task ends normally and updates() stays empty.
    if (!source || !source->isConfigured() || !m_target->packagesInfo()) {
        reportDone();
        return;
    }

    QDir folder(downloadFolder());
    // Files of an earlier search are deleted here, so the downloadedPath values it handed out no
    // longer lead to a file.
    folder.removeRecursively();
    if (!folder.mkpath(QStringLiteral("."))) {
        reportError(
            DownloadFailed, QStringLiteral("Cannot create the download folder %1.").arg(folder.path()));
        return;
    }
    reportProgress(0, tr("Checking for updates..."));
    const QString indexPath = folder.filePath(QString::fromLatin1(UpdateFeed::indexFileName));
    source->fetch(QString::fromLatin1(UpdateFeed::indexFileName), indexPath, this,
        [this, indexPath](const QString &error) { indexFetched(indexPath, error); });
}

void UpdateFinder::indexFetched(const QString &indexPath, const QString &error)
{
    if (!error.isEmpty()) {
        reportError(FeedUnavailable, tr("The update feed cannot be reached: %1").arg(error));
        return;
    }
    QFile file(indexPath);
    if (!file.open(QIODevice::ReadOnly)) {
        reportError(FeedUnavailable, tr("The update feed cannot be read: %1").arg(file.errorString()));
        return;
    }
    QList<PackageUpdate> offered;
    QString parseError;
    if (!UpdateFeed::parse(file.readAll(), &offered, &parseError)) {
        reportError(FeedInvalid, parseError);
        return;
    }

    // The newest offer of each package that is newer than what is installed,
    // or that is not installed at all.
    const PackagesInfo *info = m_target->packagesInfo();
    // Maps a package name to its index in m_candidates. The indexes stay right because entries are
    // only appended or overwritten in place.
    QHash<QString, int> chosen;
    for (PackageUpdate update : std::as_const(offered)) {
        const QVersionNumber offeredVersion = QVersionNumber::fromString(update.version);
        const int index = info->findPackageInfo(update.name);
        if (index >= 0) {
            // Versions compare by number, so 1.10 is newer than 1.9; an equal or older offer is
            // dropped.
            if (!(m_types & PackageUpdates)
                || offeredVersion <= QVersionNumber::fromString(info->packageInfo(index).version))
                continue;
            update.kind = PackageUpdate::PackageUpdateKind;
        } else {
            if (!(m_types & NewPackages))
                continue;
            update.kind = PackageUpdate::NewPackageKind;
        }
        // With offers 1.2, 1.3 and 1.1 of one package, 1.2 is added, 1.3 takes its slot and 1.1 is
        // ignored. Of equal versions the first one listed stays.
        const auto known = chosen.constFind(update.name);
        if (known == chosen.constEnd()) {
            chosen.insert(update.name, int(m_candidates.size()));
            m_candidates.append(update);
        } else if (offeredVersion > QVersionNumber::fromString(m_candidates.at(*known).version)) {
            m_candidates[*known] = update;
        }
    }

    if (m_candidates.isEmpty()) {
        reportProgress(100, tr("No updates found."));
        reportDone();
        return;
    }
    m_update = 0;
    m_file = 0;
    m_filesDone = 0;
    fetchNextFile();
}

int UpdateFinder::fileCount() const
{
    int count = 0;
    for (const PackageUpdate &update : m_candidates)
        count += int(update.files.size());
    return count;
}

void UpdateFinder::fetchNextFile()
{
    if (m_update >= m_candidates.size()) {
        m_updates = m_candidates;
        for (const PackageUpdate &update : std::as_const(m_updates))
            qCInfo(lcUpdate) << "Update found:" << update.name << update.version;
        reportProgress(100, tr("%n update(s) found.", nullptr, int(m_updates.size())));
        reportDone();
        return;
    }
    const PackageUpdate &update = m_candidates.at(m_update);
    const PackageFile &file = update.files.at(m_file);
    // Local names come from the two positions, such as 1-0.part for the first file of the second
    // package, so equal file names in different packages do not collide.
    const QString path
        = QDir(downloadFolder()).filePath(QStringLiteral("%1-%2.part").arg(m_update).arg(m_file));
    // fileCount() is not zero here, as UpdateFeed::parse refuses a package without files. Three
    // files report 0, 33 and 66 before the closing 100.
    reportProgress(
        m_filesDone * 100 / fileCount(), tr("Downloading %1 %2...").arg(update.title, update.version));
    m_target->updateSource()->fetch(
        file.source, path, this, [this, path](const QString &error) { fileFetched(path, error); });
}

void UpdateFinder::fileFetched(const QString &path, const QString &error)
{
    PackageUpdate &update = m_candidates[m_update];
    PackageFile &file = update.files[m_file];
    if (!error.isEmpty()) {
        reportError(DownloadFailed,
            tr("The update %1 %2 could not be downloaded: %3").arg(update.name, update.version, error));
        return;
    }
    if (PackageUpdate::sha256OfFile(path) != file.sha256) {
        QFile::remove(path);
        qCWarning(lcUpdate) << "Refused update" << update.name << update.version << ":" << file.source
                            << "does not match its digest";
        reportError(DigestMismatch,
            tr("The update %1 %2 was refused: %3 does not match the digest given by the update feed.")
                .arg(update.name, update.version, file.source));
        return;
    }
    // The path travels with the record into m_updates, and UpdateInstaller::stage copies from it.
    file.downloadedPath = path;
    ++m_filesDone;
    // With two files in the first package and one in the second, m_update and m_file go 0,0 then
    // 0,1 then 1,0 and reach 2,0, which fetchNextFile takes as the end.
    if (++m_file >= update.files.size()) {
        m_file = 0;
        ++m_update;
    }
    fetchNextFile();
}

#include "moc_UpdateFinder.cpp"
