/*
 * Reduces an outside name to one path segment, and compares canonical paths to tell whether
 * something lies below a folder.
 */
#include "SafeFileName.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QString SafeFileName::segment(const QString &name)
{
    static const QRegularExpression unsafeCharacters(QStringLiteral(R"([/|<>*?":;,]+)"));
    QString valid = name;
    valid.remove(unsafeCharacters);
    if (valid == QLatin1String(".") || valid == QLatin1String(".."))
        valid.fill(QLatin1Char('_'));
    return valid;
}

bool SafeFileName::isInside(const QString &path, const QString &root)
{
    const QString resolvedRoot = QFileInfo(root).canonicalFilePath();
    const QString resolvedPath = QFileInfo(path).canonicalFilePath();
    if (resolvedRoot.isEmpty() || resolvedPath.isEmpty())
        return false;
    // The added slash keeps /data/ab from passing as inside /data/a; the root itself does not pass
    // either.
    return resolvedPath.startsWith(resolvedRoot + QLatin1Char('/'));
}
