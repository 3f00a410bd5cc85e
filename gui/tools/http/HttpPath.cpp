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

QString HttpPath::fill(QStringView pattern, const QStringList &segments)
{
    // One pass over the pattern, so that a "%2" inside an encoded value is
    // never taken for a placeholder.
    QString path;
    path.reserve(pattern.size() + 16);
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('%') && i + 1 < pattern.size()) {
            const int number = pattern.at(i + 1).digitValue();
            if (number >= 1 && number <= segments.size()) {
                path += segments.at(number - 1);
                ++i;
                continue;
            }
        }
        path += c;
    }
    return path;
}
