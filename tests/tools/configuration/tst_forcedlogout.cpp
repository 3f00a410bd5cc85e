#include "common/SessionFixture.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpManager.h"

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
    std::unique_ptr<SessionFixture> session;

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        QVERIFY2(session->start(), qPrintable(session->error()));
    }

    void forcedLogoutThenQuitClosesTheSession()
    {
        ConfigurationManager *config = ConfigurationManager::getInstance();
        config->setServerSessionOpen(true);

        QSignalSpy serverLogout(config, &ConfigurationManager::serverLogout);
        QVERIFY(session->deliver(1000, { { "message", "Your account was disabled." } }));
        QCOMPARE(serverLogout.count(), 1);
        QCOMPARE(serverLogout.at(0).at(0).toString(), "Your account was disabled.");
        QVERIFY(config->isServerSessionOpen()); // "duplicated" absent: still the service's
        QVERIFY(HttpManager::instance()->isSignedOut());
        QVERIFY(!HttpManager::instance()->isStreamOpen());

        session->server().clearRequestLog();
        QSignalSpy loggedOut(config, &ConfigurationManager::loggedOut);
        config->logout();
        QVERIFY(loggedOut.wait());
        QTRY_COMPARE(session->server().requestLog("auth/logout").size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestForcedLogout)
#include "tst_forcedlogout.moc"
