#include "ServiceEndpoint.h"

QUrl ServiceEndpoint::url(const QString &host, const QString &path, const QUrlQuery &query)
{
    const QString trimmed = host.trimmed();
    if (trimmed.isEmpty())
        return QUrl();
    const bool hasScheme = trimmed.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)
        || trimmed.startsWith(QLatin1String("http://"), Qt::CaseInsensitive);
    QUrl url(hasScheme ? trimmed : QStringLiteral("https://") + trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return QUrl();
    QString base = url.path();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    url.setPath(base + path);
    if (!query.isEmpty())
        url.setQuery(query);
    return url;
}
