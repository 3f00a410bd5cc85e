#include "common/DemoAccounts.h"
#include "common/LocalServer.h"
#include "common/ServerEvents.h"
#include "common/TestEnvironment.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpManager.h"
#include "tools/http/support/HttpTestSupport.h"
#include "tools/timing/Timing.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// A forced sign-out of a session that is still the service's: the stream
// ends, the message is shown, and quitting still closes the session.
// One per process, since it ends the event stream for good.
class TestForcedLogout : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<LocalServer> server;

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        QCoreApplication::setApplicationName(QStringLiteral("Ferrow One"));
        QCoreApplication::setOrganizationName(QStringLiteral("Talvian Logistics"));
        Timing::setScale(0.01);
        server = std::make_unique<LocalServer>();
        QVERIFY2(server->isRunning(), qPrintable(server->lastError()));
    }

    void forcedLogoutThenQuitClosesTheSession()
    {
        ConfigurationManager *config = ConfigurationManager::getInstance();
        const QString tenant = QString::fromLatin1(DemoAccounts::northwind);
        QVERIFY(HttpTestSupport::signIn(*server, DemoAccounts::admin));
        config->setServerSessionOpen(true);
        QVERIFY(ServerEvents::waitForStream(*server, tenant));

        QSignalSpy serverLogout(config, &ConfigurationManager::serverLogout);
        QVERIFY(
            ServerEvents::deliver(*server, tenant, 1000, { { "message", "Your account was disabled." } }));
        QCOMPARE(serverLogout.count(), 1);
        QCOMPARE(serverLogout.at(0).at(0).toString(), "Your account was disabled.");
        QVERIFY(config->isServerSessionOpen()); // "duplicated" absent: still the service's
        QVERIFY(HttpManager::instance()->isSignedOut());
        QVERIFY(!HttpManager::instance()->isStreamOpen());

        server->clearRequestLog();
        QSignalSpy loggedOut(config, &ConfigurationManager::loggedOut);
        config->logout();
        QVERIFY(loggedOut.wait());
        QTRY_COMPARE(server->requestLog("auth/logout").size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestForcedLogout)
#include "tst_forcedlogout.moc"
