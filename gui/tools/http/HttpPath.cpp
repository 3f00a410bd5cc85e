#include "HttpPath.h"

#include <QUrl>

QString HttpPath::segment(const QString &value)
{
    // The exclude list leaves nothing out; "." is added to what is encoded.
    return QString::fromLatin1(QUrl::toPercentEncoding(value, QByteArray(), QByteArrayLiteral(".")));
}
