#include "common/SessionFixture.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/configuration/ServerConfiguration.h"
#include "tools/http/HttpManager.h"
#include "tools/timing/Timing.h"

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
    std::unique_ptr<SessionFixture> session;

    LocalServer &server() { return session->server(); }

    void signIn()
    {
        QVERIFY2(session->signIn(), qPrintable(session->error()));
        config()->setServerSessionOpen(true); // as the sign-in page does last
    }

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        QVERIFY2(session->start(), qPrintable(session->error()));
        config()->setServerSessionOpen(false); // not signed in, as far as the shell knows
    }

    void withoutSessionLoggedOutAtOnce()
    {
        QVERIFY(!config()->isServerSessionOpen());
        QSignalSpy loggedOut(config(), &ConfigurationManager::loggedOut);
        config()->logout();
        QCOMPARE(loggedOut.count(), 1);
        QVERIFY(server().requestLog("auth/logout").isEmpty());
    }

    void postsOnceAndLoggedOutASecondLater()
    {
        signIn();
        const QString refreshToken = HttpManager::instance()->getRefreshToken();
        server().clearRequestLog();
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

        QTRY_COMPARE(server().requestLog("auth/logout").size(), 1);
        const QVariantMap request = server().requestLog("auth/logout").at(0).toMap();
        QCOMPARE(request.value("method").toString(), "POST");
        QCOMPARE(request.value("body").toMap().value("refreshToken").toString(),
            "fingerprint:" + LocalServer::fingerprint(refreshToken));
        QCOMPARE(request.value("status").toInt(), 200);
    }

    void logoutIsNotDelayedByAnUnansweredRequest()
    {
        signIn();
        server().armDelay("auth/logout", 1000);
        QSignalSpy loggedOut(config(), &ConfigurationManager::loggedOut);
        config()->logout();
        QVERIFY(loggedOut.wait());
        server().clearFaults();
    }

    // Last: a forced sign-out ends the event stream for good.
    void takenOverSessionIsNotClosedAgain()
    {
        signIn();
        QSignalSpy serverLogout(config(), &ConfigurationManager::serverLogout);
        QVERIFY(session->deliver(
            1000, { { "message", "You signed in on another computer." }, { "duplicated", true } }));
        QCOMPARE(serverLogout.count(), 1);
        QCOMPARE(serverLogout.at(0).at(0).toString(), "You signed in on another computer.");
        QVERIFY(!config()->isServerSessionOpen());
        QVERIFY(HttpManager::instance()->isSignedOut());

        server().clearRequestLog();
        QSignalSpy loggedOut(config(), &ConfigurationManager::loggedOut);
        config()->logout(); // the shell's close path after the message box
        QCOMPARE(loggedOut.count(), 1);
        QVERIFY(server().requestLog("auth/logout").isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSignOut)
#include "tst_signout.moc"
