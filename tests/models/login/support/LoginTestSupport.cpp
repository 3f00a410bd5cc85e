#include "LoginTestSupport.h"

#include "tools/configuration/ConfigurationManager.h"
#include "tools/timing/Timing.h"

#include <QCoreApplication>

namespace LoginTestSupport {

void setUpProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("Ferrow One"));
    QCoreApplication::setOrganizationName(QStringLiteral("Talvian Logistics"));
    QCoreApplication::setApplicationVersion(QStringLiteral("10.26.4"));
    Timing::setScale(0.01);
}

void useServer(const LocalServer &server)
{
    ConfigurationManager::getInstance()->setValue(ConfigurationManager::ServerHost, server.hostUrl(), 0);
}

QString fingerprinted(const QString &secret)
{
    return QStringLiteral("fingerprint:") + LocalServer::fingerprint(secret);
}

QList<QVariantMap> bodiesSentTo(LocalServer &server, const QString &path)
{
    QList<QVariantMap> bodies;
    for (const QVariant &entry : server.requestLog(path))
        bodies.append(entry.toMap().value(QStringLiteral("body")).toMap());
    return bodies;
}

QStringList pathsReceived(LocalServer &server)
{
    QStringList paths;
    for (const QVariant &entry : server.requestLog()) {
        QString path = entry.toMap().value(QStringLiteral("path")).toString();
        paths.append(path.remove(QLatin1String("/api/app/")));
    }
    return paths;
}

} // namespace LoginTestSupport
