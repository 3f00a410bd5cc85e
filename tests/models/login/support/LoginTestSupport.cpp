/*
 * Prepares the process for the sign-in tests, turns the local service's request log into lists
 * that are easy to compare, and supplies an idle updater and an update source that answers on
 * demand. startWithService() is the usual entry: environment first, then the program's names, the
 * server, and last the configuration that points at it. The application names are process-wide, so
 * they outlast a single test.
 */
#include "LoginTestSupport.h"

#include "common/TestEnvironment.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/timing/Timing.h"
#include "tools/update/FeedUpdateSource.h"
#include "tools/update/Updater.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace LoginTestSupport {

void setUpProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("Ferrow One"));
    QCoreApplication::setOrganizationName(QStringLiteral("Talvian Logistics"));
    QCoreApplication::setApplicationVersion(QStringLiteral("10.26.4"));
    Timing::setScale(0.01);
}

std::unique_ptr<LocalServer> startWithService(std::unique_ptr<TestEnvironment> &env)
{
    env = std::make_unique<TestEnvironment>();
    setUpProgram();
    auto server = std::make_unique<LocalServer>();
    // On this early return env is already filled and the names are set, but the configured host is
    // untouched.
    if (!server->isRunning())
        return nullptr;
    useServer(*server);
    return server;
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
    // An entry without a body gives an empty map, so the list still has one item for each logged
    // request.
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

Updater *idleUpdater()
{
    // Statics are destroyed in reverse order, so the folder outlives the updater that works in it.
    // Callers must not delete the returned pointer.
    static QTemporaryDir folder;
    static Updater updater(folder.path(), std::make_shared<FeedUpdateSource>(QString()));
    return &updater;
}

HeldUpdateSource::HeldUpdateSource(const QString &feedFolder)
    : m_feed(std::make_unique<FeedUpdateSource>(feedFolder))
{ }

HeldUpdateSource::~HeldUpdateSource() = default;

void HeldUpdateSource::fetch(const QString &path, const QString &destination, QObject *context,
    std::function<void(const QString &error)> done)
{
    // The context is held as a QPointer, which turns null if the object is deleted before
    // release().
    if (holding)
        m_held.append(Fetch { path, destination, context, std::move(done) });
    else
        m_feed->fetch(path, destination, context, std::move(done));
}

void HeldUpdateSource::release()
{
    // Holding ends and the list is emptied before any fetch goes on, so a callback that calls
    // fetch() again reaches the feed directly and cannot alter the list being walked. Of three
    // held fetches with one context gone, two go on in their old order and the third callback is
    // never called.
    holding = false;
    const QList<Fetch> held = std::exchange(m_held, {});
    for (const Fetch &fetch : held) {
        if (fetch.context)
            m_feed->fetch(fetch.path, fetch.destination, fetch.context, fetch.done);
    }
}

} // namespace LoginTestSupport
