#include "common/DemoAccounts.h"
#include "common/LocalServer.h"
#include "common/ServerEvents.h"
#include "common/TestEnvironment.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/configuration/ServerConfiguration.h"
#include "tools/http/HttpManager.h"
#include "tools/http/support/HttpTestSupport.h"
#include "tools/timing/Timing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
ConfigurationManager *config()
{
    return ConfigurationManager::getInstance();
}
} // namespace

// Closing the session on the service at quit, and the forced sign-out of a
// session that another sign-in took over.
class TestSignOut : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<LocalServer> server;
    const QString tenant = QString::fromLatin1(DemoAccounts::northwind);

    void signIn()
    {
        QVERIFY(HttpTestSupport::signIn(*server, DemoAccounts::admin));
        config()->setServerSessionOpen(true); // as the sign-in page does last
    }

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        QCoreApplication::setApplicationName(QStringLiteral("Ferrow One"));
        QCoreApplication::setOrganizationName(QStringLiteral("Talvian Logistics"));
        Timing::setScale(0.01);
        config();
        server = std::make_unique<LocalServer>();
        QVERIFY2(server->isRunning(), qPrintable(server->lastError()));
    }

    void withoutSessionLoggedOutAtOnce()
    {
        QVERIFY(!config()->isServerSessionOpen());
        QSignalSpy loggedOut(config(), &ConfigurationManager::loggedOut);
        config()->logout();
        QCOMPARE(loggedOut.count(), 1);
        QVERIFY(server->requestLog("auth/logout").isEmpty());
    }

    void postsOnceAndLoggedOutASecondLater()
    {
        signIn();
        const QString refreshToken = HttpManager::instance()->getRefreshToken();
        server->clearRequestLog();
        QSignalSpy loggedOut(config(), &ConfigurationManager::loggedOut);
        QElapsedTimer clock;
        clock.start();

        config()->logout();
        QCOMPARE(loggedOut.count(), 0); // never waits in the call
        QVERIFY(loggedOut.wait());
        QVERIFY(Timing::nominalMs(clock.elapsed()) >= ServerConfiguration::logoutDelayMs);
        QCOMPARE(loggedOut.count(), 1);

        // A second call has no session left to close.
        config()->logout();
        QCOMPARE(loggedOut.count(), 2);

        QTRY_COMPARE(server->requestLog("auth/logout").size(), 1);
        const QVariantMap request = server->requestLog("auth/logout").at(0).toMap();
        QCOMPARE(request.value("method").toString(), "POST");
        QCOMPARE(request.value("body").toMap().value("refreshToken").toString(),
            "fingerprint:" + LocalServer::fingerprint(refreshToken));
        QCOMPARE(request.value("status").toInt(), 200);
    }

    void logoutIsNotDelayedByAnUnansweredRequest()
    {
        signIn();
        server->armDelay("auth/logout", 1000);
        QSignalSpy loggedOut(config(), &ConfigurationManager::loggedOut);
        config()->logout();
        QVERIFY(loggedOut.wait());
        server->clearFaults();
    }

    // Last: a forced sign-out ends the event stream for good.
    void takenOverSessionIsNotClosedAgain()
    {
        signIn();
        QVERIFY(ServerEvents::waitForStream(*server, tenant));
        QSignalSpy serverLogout(config(), &ConfigurationManager::serverLogout);
        QVERIFY(ServerEvents::deliver(*server, tenant, 1000,
            { { "message", "You signed in on another computer." }, { "duplicated", true } }));
        QCOMPARE(serverLogout.count(), 1);
        QCOMPARE(serverLogout.at(0).at(0).toString(), "You signed in on another computer.");
        QVERIFY(!config()->isServerSessionOpen());
        QVERIFY(HttpManager::instance()->isSignedOut());

        server->clearRequestLog();
        QSignalSpy loggedOut(config(), &ConfigurationManager::loggedOut);
        config()->logout(); // the shell's close path after the message box
        QCOMPARE(loggedOut.count(), 1);
        QVERIFY(server->requestLog("auth/logout").isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSignOut)
#include "tst_signout.moc"
