/*
 * Gives pages and models one place for reading, writing and naming local files. Writes go through
 * FileWriter, and the two numbering methods try candidates from 1 upwards until one is free.
 */
#include "FileHelper.h"

#include "FileWriter.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QQmlEngine>
#include <QStandardPaths>

FileHelper::FileHelper(QObject *parent)
    : QObject(parent)
{ }

FileHelper *FileHelper::instance()
{
    static FileHelper helper;
    return &helper;
}

FileHelper *FileHelper::qmlInstance(QQmlEngine *, QJSEngine *)
{
    FileHelper *helper = instance();
    // The object is a function-local static, so the engine must not delete it.
    QQmlEngine::setObjectOwnership(helper, QQmlEngine::CppOwnership);
    return helper;
}

QByteArray FileHelper::read(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool FileHelper::exists(const QString &filePath)
{
    return QFileInfo::exists(filePath);
}

bool FileHelper::write(const QString &filePath, const QByteArray &data)
{
    // The save comes first in the condition so that empty data still reaches the file before the
    // result turns false.
    return FileWriter::save(filePath, data) && !data.isEmpty();
}

bool FileHelper::remove(const QString &filePath)
{
    return QFile::remove(filePath);
}

QString FileHelper::fileName(const QString &filePath)
{
    return filePath.mid(filePath.lastIndexOf(QLatin1Char('/')) + 1);
}

bool FileHelper::isValidFormat(const QByteArray &data, const QStringList &mimeTypes)
{
    const QString name = QMimeDatabase().mimeTypeForData(data).name();
    // Only the detected type's own name is compared; an alias or a parent type in the list does
    // not match.
    return !name.isEmpty() && mimeTypes.contains(name);
}

QFileInfo FileHelper::fileInfo(const QString &filePath)
{
    return QFileInfo(filePath);
}

QString FileHelper::uniqName(const QString &name, const QStringList &names)
{
    if (!names.contains(name))
        return name;
    const QFileInfo info(name);
    // The base ends at the first dot, so a taken "a.tar.gz" becomes "a(1).tar.gz", then
    // "a(2).tar.gz".
    const QString base = info.baseName();
    const QString suffix = info.completeSuffix();
    for (qint64 n = 1;; ++n) {
        // Concatenated, so that a "%1" in the base stays as it is.
        const QString candidate
            = base + QLatin1Char('(') + QString::number(n) + QStringLiteral(").") + suffix;
        if (!names.contains(candidate))
            return candidate;
    }
}

QString FileHelper::safeFileName(const QString &name, const QString &id)
{
    // Both separators count on every platform: "..\docs/.env" is cut to ".env" and ends as "env".
    const qsizetype slash = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    QString safe;
    for (const QChar c : QStringView(name).mid(slash + 1)) {
        if (c.category() == QChar::Other_Control)
            continue;
        // Dots are dropped only while nothing has been kept, so "a.b" keeps its dot, and a name
        // made only of dots falls through to the fallback.
        if (safe.isEmpty() && c == QLatin1Char('.'))
            continue;
        safe.append(c);
    }
    if (!safe.isEmpty())
        return safe;
    return id.isEmpty() ? QStringLiteral("file") : QStringLiteral("file-") + id;
}

QString FileHelper::freePath(const QString &path)
{
    const QFileInfo wanted(path);
    // exists() follows links and is false for a dangling one, so the link itself is checked too.
    if (!wanted.exists() && !wanted.isSymLink())
        return wanted.absoluteFilePath();
    const QString folder = wanted.absolutePath();
    // Here the base runs to the last dot, unlike in uniqName(): "a.tar.gz" gives "a.tar -
    // Copy.gz".
    const QString base = wanted.completeBaseName();
    const QString suffix = wanted.suffix();
    for (qint64 n = 1;; ++n) {
        const QString copy = n == 1 ? QStringLiteral("Copy") : QStringLiteral("Copy (%1)").arg(n);
        // Joined piece by piece: a "%1" in a name stays as it is.
        const QFileInfo candidate(
            folder + QLatin1Char('/') + base + QStringLiteral(" - ") + copy + QLatin1Char('.') + suffix);
        if (!candidate.exists() && !candidate.isSymLink())
            return candidate.absoluteFilePath();
    }
}

QUrl FileHelper::homeFolder()
{
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::HomeLocation));
}

QUrl FileHelper::downloadsFolder()
{
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
}

QString FileHelper::localPath(const QUrl &url)
{
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

#include "moc_FileHelper.cpp"
