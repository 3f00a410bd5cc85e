#include "HttpPath.h"

#include <QUrl>

QString HttpPath::segment(const QString &value)
{
    // "." and ".." are no segments: address normalisation drops them (with the
    // segment before), whether their dots are encoded or not, since "%2E" is
    // decoded on the way. Their dots go encoded twice, a segment of its own
    // that names no record.
    if (value == QLatin1String(".") || value == QLatin1String(".."))
        return QString(value).replace(QLatin1Char('.'), QLatin1String("%252E"));
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
