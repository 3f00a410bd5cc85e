#pragma once

#include "common/LocalServer.h"
#include "tools/update/IUpdateSource.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <memory>

class TestEnvironment;
class Updater;

// What the sign-in tests share: the program's names, shortened delays, and
// the requests the local service received as the sign-in sent them.
namespace LoginTestSupport {

// Application name, organization and version as the program sets them;
// every delay a hundredth.
void setUpProgram();

// The start of a sign-in test program: folders of its own (into `env`),
// setUpProgram(), and a local service that the sign-in points at. Null when
// the service did not start.
std::unique_ptr<LocalServer> startWithService(std::unique_ptr<TestEnvironment> &env);

// Points the sign-in at the server (the current profile's service host).
void useServer(const LocalServer &server);

// How the service's request log shows a secret that was sent.
QString fingerprinted(const QString &secret);

// The bodies of the requests to `path` ("auth/login"), oldest first.
QList<QVariantMap> bodiesSentTo(LocalServer &server, const QString &path);

// The paths of every request received, without "/api/app/", oldest first.
QStringList pathsReceived(LocalServer &server);

// An updater of a temporary installation without an update feed: it finds
// no update and writes nothing beside the test program. One per process.
Updater *idleUpdater();

// An update feed in a folder whose answers wait until the test releases
// them: each fetch is held while `holding` is true.
class HeldUpdateSource : public IUpdateSource
{
public:
    explicit HeldUpdateSource(const QString &feedFolder);
    ~HeldUpdateSource() override;

    bool isConfigured() const override { return true; }
    void fetch(const QString &path, const QString &destination, QObject *context,
        std::function<void(const QString &error)> done) override;

    // Answers the fetches held so far and stops holding.
    void release();
    int heldCount() const { return int(m_held.size()); }

    bool holding = false;

private:
    struct Fetch
    {
        QString path;
        QString destination;
        QPointer<QObject> context;
        std::function<void(const QString &)> done;
    };
    std::unique_ptr<IUpdateSource> m_feed;
    QList<Fetch> m_held;
};

} // namespace LoginTestSupport
