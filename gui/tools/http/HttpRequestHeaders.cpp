// The service addresses and the headers every call carries.
#include "HttpRequest.h"

#include "HttpBodyBuilder.h"
#include "HttpManager.h"
#include "HttpReplyHeaders.h"
#include "HttpRequestShared.h"
#include "HttpResultParser.h"
#include "HttpValueFormatter.h"
#include "ServerEventType.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/logging/Logging.h"
#include "tools/timing/Timing.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QOperatingSystemVersion>
#include <QPointer>
#include <QSysInfo>
#include <QTimer>
#include <QtConcurrent>

using httprequest::manager;
using httprequest::serviceBasePath;
using std::chrono::milliseconds;

// Replaces the whole query. Values are encoded first because QUrlQuery takes "%41" as an encoded
// "A"; encoded, that typed text goes out as "%2541".
void HttpRequest::setUrlQueryItems(const QList<std::pair<QString, QString>> &items)
{
    query.clear();
    for (const auto &item : items)
        query.addQueryItem(item.first, percentEncoded(item.second));
    // A job step may have switched the query off; new items are meant to be sent.
    skipQuery = false;
}

// Works on the UTF-8 bytes, so "é" becomes "%C3%A9" and the result is plain ASCII.
QString HttpRequest::percentEncoded(const QString &value)
{
    // Never a null text: an empty value still goes out as "name=".
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(value));
    return encoded.isNull() ? QStringLiteral("") : encoded;
}

QUrl HttpRequest::initUrl(const QString &servicePath) const
{
    // Joined as they stand, with no slash put in between.
    QUrl url(manager()->getUrl() + servicePath, QUrl::TolerantMode);
    // The member query replaces one already in servicePath. The steps of a job set skipQuery,
    // since the first request's query does not belong on their addresses.
    if (!query.isEmpty() && !skipQuery)
        url.setQuery(query);
    return url;
}

bool HttpRequest::isServiceUrl(const QUrl &url)
{
    // A path without a host is relative to the service.
    if (url.host().isEmpty())
        return true;
    // The service's own address only: same scheme, host and port. A host
    // that merely contains the service's name is somebody else's.
    const QUrl service(manager()->getUrl(), QUrl::TolerantMode);
    const auto defaultPort = [](const QUrl &u) { return u.scheme() == QLatin1String("http") ? 80 : 443; };
    // A missing port counts as the scheme's usual one, so https addresses with and without ":443"
    // match. initRequest() relies on this test to decide who receives the token.
    return url.scheme() == service.scheme() && url.host().compare(service.host(), Qt::CaseInsensitive) == 0
        && url.port(defaultPort(url)) == service.port(defaultPort(service));
}

void HttpRequest::setClientVersionHeader(QNetworkRequest &request)
{
    request.setRawHeader("X-Client-Version", QCoreApplication::applicationVersion().toUtf8());
}

void HttpRequest::setUserAgentHeader(QNetworkRequest &request)
{
    // Built once, on the first call: the application's name and version must be set before that.
    static const QByteArray userAgent = buildUserAgent().toUtf8();
    request.setRawHeader("User-Agent", userAgent);
}

// Writes the header even for an empty token, so callers check for one first, as initRequest()
// does.
void HttpRequest::setAuthorizationHeader(QNetworkRequest &request)
{
    request.setRawHeader(
        "Authorization", QStringLiteral("Bearer %1").arg(manager()->getAccessToken()).toUtf8());
}

void HttpRequest::setTenantHeader(QNetworkRequest &request)
{
    request.setRawHeader("X-Tenant-ID",
        ConfigurationManager::getInstance()->getStringValue(ConfigurationManager::TenantName, 0).toUtf8());
}

// Leaves out the bearer token; a caller that needs it adds setAuthorizationHeader().
void HttpRequest::setCommonHeaders(QNetworkRequest &request)
{
    setClientVersionHeader(request);
    setUserAgentHeader(request);
    setTenantHeader(request);
}

QString HttpRequest::architectureLabel(const QString &cpuArchitecture)
{
    if (cpuArchitecture == QLatin1String("x86_64"))
        return QStringLiteral("Intel");
    // Both spellings of the 64-bit ARM name give one label; an unlisted name passes through
    // unchanged.
    if (cpuArchitecture == QLatin1String("arm64") || cpuArchitecture == QLatin1String("aarch64"))
        return QStringLiteral("arm64");
    return cpuArchitecture;
}

QString HttpRequest::buildUserAgent()
{
    const QString architecture = architectureLabel(QSysInfo::currentCpuArchitecture());
    QString platform;
#ifdef Q_OS_MACOS
    // Version 14.5 is written "14_5_0": an unknown micro version is negative and is raised to 0.
    const QOperatingSystemVersion os = QOperatingSystemVersion::current();
    platform = QStringLiteral("Macintosh; %1 Mac OS X %2")
                   .arg(architecture,
                       QStringLiteral("%1_%2_%3")
                           .arg(os.majorVersion())
                           .arg(os.minorVersion())
                           .arg(qMax(0, os.microVersion())));
#else
    platform
        = QStringLiteral("%1; %2 %3").arg(QSysInfo::productType(), architecture, QSysInfo::productVersion());
#endif
    // One arg() call fills all places in a single pass, so a "%1" inside a name or version is not
    // filled again.
    return QStringLiteral("%1/%2 (%3)")
        .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion(), platform);
}
