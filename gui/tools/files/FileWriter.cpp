/*
 * Saves whole files in two ways, chosen by what already stands at the path: ordinary and new files
 * go through a temporary file that replaces the target on commit, while special files are opened
 * and written in place.
 */
#include "FileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool FileWriter::writeAll(const QString &filePath, const QByteArray &data)
{
    if (filePath.isEmpty())
        return false;
    const QFileInfo info(filePath);
    if (info.exists() && !info.isFile()) {
        // Never replace a device, pipe or folder with a regular file.
        if (info.isDir())
            return false;
        QFile file(filePath);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        // The flush pushes Qt's buffer out, so a late write error shows before success is
        // reported.
        const bool written = file.write(data) == data.size() && file.flush();
        file.close();
        return written && file.error() == QFileDevice::NoError;
    }
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(data) != data.size()) {
        // After cancelWriting(), commit() discards the temporary file and leaves the old content
        // alone.
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

bool FileWriter::makeFolderFor(const QString &filePath)
{
    if (filePath.isEmpty())
        return false;
    const QString folder = QFileInfo(filePath).absolutePath();
    return QFileInfo(folder).isDir() || QDir().mkpath(folder);
}

void FileWriter::givePlainPermissions(const QString &filePath)
{
    // The process's mask, as /proc tells it (reading it with umask() would
    // change it for a moment under the other threads); the usual 022 else.
    int mask = 022;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // Reads until an empty line result, because files under /proc report a size of 0 and
        // cannot be measured beforehand.
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                // The value is octal text: "0022" gives 022.
                const int value = line.mid(6).trimmed().toInt(&ok, 8);
                if (ok)
                    mask = value;
                break;
            }
        }
    }
    // Mask 022 leaves 0644, and mask 077 leaves 0600; execute bits are never set.
    const int mode = 0666 & ~mask;
    QFileDevice::Permissions permissions;
    if (mode & 0400)
        permissions |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (mode & 0200)
        permissions |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (mode & 0040)
        permissions |= QFileDevice::ReadGroup;
    if (mode & 0020)
        permissions |= QFileDevice::WriteGroup;
    if (mode & 0004)
        permissions |= QFileDevice::ReadOther;
    if (mode & 0002)
        permissions |= QFileDevice::WriteOther;
    QFile::setPermissions(filePath, permissions);
}

bool FileWriter::save(const QString &filePath, const QByteArray &data)
{
    // The folder must exist first, since opening the file does not create it; if that fails,
    // nothing is written.
    return makeFolderFor(filePath) && writeAll(filePath, data);
}
