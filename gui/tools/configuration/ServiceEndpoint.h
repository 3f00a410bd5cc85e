#pragma once

#include <QString>
#include <QUrl>
#include <QUrlQuery>

// The address of an outside endpoint (crash reports, analytics) from the host
// of a deployment setting. A bare host ("reports.example.com" or
// "reports.example.com:8443") is reached over https; a setting that already
// names its scheme is used as it stands, but plain http only to a loopback
// address (a local stand-in): these requests carry crash dumps and the
// analytics secret. An empty host, or plain http to any other host, gives an
// invalid URL: nothing is to be sent.
class ServiceEndpoint
{
public:
    ServiceEndpoint() = delete;

    static QUrl url(const QString &host, const QString &path, const QUrlQuery &query = QUrlQuery());
};
