#pragma once

#include "common/LocalServer.h"

#include <QList>
#include <QString>
#include <QVariantMap>

// What the sign-in tests share: the program's names, shortened delays, and
// the requests the local service received as the sign-in sent them.
namespace LoginTestSupport {

// Application name, organization and version as the program sets them;
// every delay a hundredth.
void setUpProgram();

// Points the sign-in at the server (the current profile's service host).
void useServer(const LocalServer &server);

// How the service's request log shows a secret that was sent.
QString fingerprinted(const QString &secret);

// The bodies of the requests to `path` ("auth/login"), oldest first.
QList<QVariantMap> bodiesSentTo(LocalServer &server, const QString &path);

// The paths of every request received, without "/api/app/", oldest first.
QStringList pathsReceived(LocalServer &server);

} // namespace LoginTestSupport
