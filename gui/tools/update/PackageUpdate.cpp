/*
 * Computes file digests and judges feed paths by their text alone, without touching the disk for
 * the latter.
 */
#include "PackageUpdate.h"

#include <QCryptographicHash>
#include <QFile>

QByteArray PackageUpdate::sha256OfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result().toHex();
}

bool PackageUpdate::isSafeRelativePath(const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\\'))
        || path.contains(QLatin1Char(':')) || path.contains(QChar(0)))
        return false;
    const QStringList segments = path.split(QLatin1Char('/'));
    for (const QString &segment : segments) {
        // "a//b" and "a/" fail through their empty segment, and "a/../b" fails although it would
        // stay inside; "..a" passes as an ordinary name.
        if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String(".."))
            return false;
    }
    return true;
}
