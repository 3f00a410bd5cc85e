/*
 * Builds a request address from a host setting, a path and a query, checking scheme and host
 * before joining them. Each refusal returns an invalid QUrl, which callers must test for.
 */
#include "ServiceEndpoint.h"

#include "tools/logging/Logging.h"

#include <QHostAddress>

namespace {
bool isLoopback(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // Only literal IP addresses are recognized; no name is looked up.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}
} // namespace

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
    if (url.scheme() != QLatin1String("https") && !isLoopback(url.host())) {
        // Only the host goes to the log: the query may hold a secret.
        qCWarning(lcConfig) << "Refusing plain http to" << url.host() << "; nothing is sent";
        return QUrl();
    }
    // Slashes ending the base are dropped because `path` brings its own: "/base//" and "/send"
    // give "/base/send".
    QString base = url.path();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    url.setPath(base + path);
    if (!query.isEmpty())
        url.setQuery(query);
    return url;
}
