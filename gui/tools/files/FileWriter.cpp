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
        const bool written = file.write(data) == data.size() && file.flush();
        file.close();
        return written && file.error() == QFileDevice::NoError;
    }
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(data) != data.size()) {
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

bool FileWriter::save(const QString &filePath, const QByteArray &data)
{
    return makeFolderFor(filePath) && writeAll(filePath, data);
}
