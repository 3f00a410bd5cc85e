/*
 * Replaces files of the installation in two phases over one list of steps. stage copies every new
 * file next to its destination and checks it, leaving the existing file alone; commit then renames
 * the copies into place and undoes the finished renames if one fails. Only after that does doRun
 * record the new versions. Copying beside the destination first keeps the second phase to renames
 * within one folder.
 */
#include "UpdateInstaller.h"

#include "UpdateTarget.h"
#include "tools/logging/Logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QString stagedSuffix = QStringLiteral(".update-new");
const QString backupSuffix = QStringLiteral(".update-old");
} // namespace

UpdateInstaller::UpdateInstaller(UpdateTarget *target, QObject *parent)
    : UpdateTask(parent)
    , m_target(target)
{ }

void UpdateInstaller::doRun()
{
    if (!m_target || !m_target->packagesInfo()) {
        reportError(InstallFailed, tr("There is no installation to update."));
        return;
    }

    int fileCount = 0;
    for (const PackageUpdate &update : std::as_const(m_updates))
        fileCount += int(update.files.size());

    QList<Step> steps;
    for (const PackageUpdate &update : std::as_const(m_updates)) {
        for (const PackageFile &file : update.files) {
            // Staging takes the first 90 percent: four files report 0, 22, 45 and 67.
            reportProgress(int(steps.size()) * 90 / qMax(1, fileCount),
                tr("Preparing %1 %2...").arg(update.title, update.version));
            if (!stage(update, file, &steps)) {
                discardStaged(steps);
                return;
            }
        }
    }
    if (!commit(&steps))
        return;

    recordPackages();
    for (const PackageUpdate &update : std::as_const(m_updates)) {
        qCInfo(lcUpdate) << "Installed update" << update.name << update.version;
        reportProgress(100, tr("Installed %1 %2.").arg(update.title, update.version));
    }
    reportDone();
}

bool UpdateInstaller::stage(const PackageUpdate &update, const PackageFile &file, QList<Step> *steps)
{
    // UpdateFeed::parse makes this check too, but the list comes in through setUpdatesToInstall,
    // which accepts records from any origin.
    if (!PackageUpdate::isSafeRelativePath(file.destination)) {
        reportError(FeedInvalid,
            tr("The update %1 %2 names a file outside the application folder.")
                .arg(update.name, update.version));
        return false;
    }
    Step step;
    step.destination = QDir(m_target->installFolder()).filePath(file.destination);
    step.staged = step.destination + stagedSuffix;
    step.backup = step.destination + backupSuffix;
    const QFileInfo existing(step.destination);
    step.replaces = existing.exists();
    if (existing.isDir()) {
        reportError(InstallFailed,
            tr("The update %1 %2 cannot replace the folder %3.")
                .arg(update.name, update.version, step.destination));
        return false;
    }

    // QFile::copy does not overwrite, so a copy left by an interrupted installation would make
    // this one fail.
    QFile::remove(step.staged);
    if (!QDir().mkpath(QFileInfo(step.destination).absolutePath())
        || !QFile::copy(file.downloadedPath, step.staged)) {
        reportError(InstallFailed,
            tr("The update %1 %2 could not be copied to %3.")
                .arg(update.name, update.version, step.destination));
        return false;
    }
    // Added before the digest check so that discardStaged also removes a copy that fails it.
    steps->append(step);

    // What is about to be installed is checked, not what was downloaded.
    if (PackageUpdate::sha256OfFile(step.staged) != file.sha256) {
        qCWarning(lcUpdate) << "Refused update" << update.name << update.version << ":" << file.destination
                            << "does not match its digest";
        reportError(DigestMismatch,
            tr("The update %1 %2 was refused: %3 does not match the digest given by the "
               "update feed. Nothing was installed.")
                .arg(update.name, update.version, file.destination));
        return false;
    }

    // A replaced file hands its permissions on to the new one. Execute rights are only added here,
    // so a file that was executable stays so even without the flag.
    QFileDevice::Permissions permissions = step.replaces
        ? existing.permissions()
        : (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser
            | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (file.executable)
        permissions
            |= QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    QFile::setPermissions(step.staged, permissions);
    return true;
}

bool UpdateInstaller::commit(QList<Step> *steps)
{
    for (Step &step : *steps) {
        // QFile::rename fails when the new name is taken, so a backup left from earlier must go
        // before the current file can be moved aside.
        QFile::remove(step.backup);
        const bool movedAside = !step.replaces || QFile::rename(step.destination, step.backup);
        if (movedAside && QFile::rename(step.staged, step.destination)) {
            step.committed = true;
            continue;
        }
        // The failing step is not marked committed, so the loop below would pass it over; its own
        // file is put back here.
        if (movedAside && step.replaces)
            QFile::rename(step.backup, step.destination);

        // Put back what was already replaced.
        for (const Step &done : std::as_const(*steps)) {
            if (!done.committed)
                continue;
            // The new file has to go first, or the backup could not be renamed to its name. Where
            // nothing was replaced, removing it is the whole undo.
            QFile::remove(done.destination);
            if (done.replaces)
                QFile::rename(done.backup, done.destination);
        }
        discardStaged(*steps);
        reportError(InstallFailed,
            tr("%1 could not be replaced; the installation was undone.").arg(step.destination));
        return false;
    }
    // Backups stay until every step is in place, since a failure in a later step needs them.
    for (const Step &step : std::as_const(*steps)) {
        if (step.replaces)
            QFile::remove(step.backup);
    }
    return true;
}

void UpdateInstaller::recordPackages()
{
    PackagesInfo *info = m_target->packagesInfo();
    for (const PackageUpdate &update : std::as_const(m_updates)) {
        const QDate date = update.releaseDate.isValid() ? update.releaseDate : QDate::currentDate();
        if (!info->updatePackage(update.name, update.version, date))
            info->installPackage(update.name, update.version, update.title, QString(), {}, 0);
    }
    // The program files are already replaced at this point, so a package file that cannot be
    // written is only logged and does not fail the installation.
    if (!info->writeToDisk())
        qCWarning(lcUpdate) << info->errorString();
}

void UpdateInstaller::discardStaged(const QList<Step> &steps)
{
    for (const Step &step : steps)
        QFile::remove(step.staged);
}

#include "moc_UpdateInstaller.cpp"
