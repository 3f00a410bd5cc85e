#include "common/DemoAccounts.h"
#include "common/LocalServer.h"
#include "common/TestEnvironment.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpManager.h"
#include "tools/http/support/HttpTestSupport.h"
#include "tools/http/support/TestZones.h"
#include "tools/timing/Timing.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTest>

#include <memory>

using namespace HttpTestSupport;

// The server-event stream: events read once, the last id sent on reopening,
// a refused token renewed, a silent stream cut and reopened, and the end of
// the session when the service stays out of reach.
class TestHttpEvents : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<LocalServer> server;
    const QString tenant = QString::fromLatin1(DemoAccounts::northwind);

    HttpManager *manager() const { return HttpManager::instance(); }

    QVariantList streamOpenings() const { return server->requestLog(QStringLiteral("server-events")); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(TestZones::computerZonePinned);
        env = std::make_unique<TestEnvironment>();
        Timing::setScale(0.01);
        // A stream without events stays quiet for a minute: long enough for
        // the shortened transfer time-out to cut it.
        server = std::make_unique<LocalServer>(QStringList { "--keep-alive-ms", "60000" });
        QVERIFY(server->isRunning());
        QVERIFY(signIn(*server, DemoAccounts::admin));
        QTRY_VERIFY(manager()->isStreamOpen() && !streamOpenings().isEmpty());
    }

    void init()
    {
        server->clearFaults();
        server->clearRequestLog();
    }

    void eventsArriveWithDisplayTimes()
    {
        QSignalSpy events(manager(), &HttpManager::newEvent);
        const qint64 id = server->pushEvent(tenant, 1100,
            { { "id", 12 }, { "message", "Load 7 delivered" }, { "date", "2024-03-05T20:30:00Z" },
                { "wasRead", false } });
        QVERIFY(id > 0);
        QVERIFY(events.wait());
        QCOMPARE(events.count(), 1);
        QCOMPARE(events.first().at(0).toInt(), 1100);
        const QVariantMap data = events.first().at(1).toMap();
        QCOMPARE(data.value("message").toString(), QStringLiteral("Load 7 delivered"));
        QCOMPARE(data.value("date").toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(14, 30)));
        QCOMPARE(manager()->getLastEventId(), quint32(id));
    }

    // An event larger than a network chunk arrives in many pieces and is
    // read once, when its end has arrived.
    void largeEventReadOnce()
    {
        QSignalSpy events(manager(), &HttpManager::newEvent);
        const QString text(300000, u'x');
        server->pushEvent(tenant, 1120, { { "message", QVariantMap { { "body", text } } } });
        QVERIFY(events.wait());
        QCOMPARE(events.count(), 1);
        QCOMPARE(events.first().at(1).toMap().value("message").toMap().value("body").toString(), text);
    }

    // Past the bound an event is dropped with a warning; the next arrives.
    void oversizedEventIsDroppedAndTheStreamGoesOn()
    {
        QSignalSpy events(manager(), &HttpManager::newEvent);
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^Dropped 1 server event block")));
        server->pushEvent(tenant, 1120, { { "body", QString(HttpManager::streamBlockLimit + 1000, u'y') } });
        server->pushEvent(tenant, 1121, {});
        QVERIFY(events.wait());
        QTRY_COMPARE(events.count(), 1);
        QCOMPARE(events.first().at(0).toInt(), 1121);
    }

    void reopeningSendsTheLastEventId()
    {
        QSignalSpy events(manager(), &HttpManager::newEvent);
        const qint64 id = server->pushEvent(tenant, 1002, {});
        QVERIFY(events.wait());
        server->clearRequestLog();
        manager()->listenEvents();
        QTRY_COMPARE(streamOpenings().size(), 1);
        QCOMPARE(header(streamOpenings().first(), "Last-Event-ID"), QString::number(id));
        QCOMPARE(header(streamOpenings().first(), "Accept"), QStringLiteral("text/event-stream"));
        QCOMPARE(header(streamOpenings().first(), "X-Tenant-ID"), tenant);
        // The events missed meanwhile would follow; nothing is sent twice.
        QTRY_VERIFY(manager()->isStreamOpen());
    }

    // The service refuses the stream's token: one refresh, and the stream
    // comes back with the new token.
    void refusedTokenRenewedAndStreamReopened()
    {
        const QString oldToken = LocalServer::fingerprint(manager()->getAccessToken());
        server->advanceClock(2 * 3600);
        manager()->listenEvents();
        QTRY_VERIFY(server->requestLog(QStringLiteral("auth/refresh-token")).size() == 1);
        QTRY_VERIFY(streamOpenings().size() >= 2);
        const QVariantList openings = streamOpenings();
        QCOMPARE(openings.first().toMap().value("status").toInt(), 401);
        QCOMPARE(openings.first().toMap().value("tokenFingerprint").toString(), oldToken);
        QCOMPARE(openings.last().toMap().value("tokenFingerprint").toString(),
            LocalServer::fingerprint(manager()->getAccessToken()));
        QSignalSpy events(manager(), &HttpManager::newEvent);
        server->pushEvent(tenant, 1003, {});
        QVERIFY(events.wait());
    }

    // A refresh that fails without ending the session leaves the stream
    // closed; it comes back once a later refresh stores tokens.
    void streamComesBackAfterAFailedRefresh()
    {
        Timing::setScale(0.001);
        auto restore = qScopeGuard([] { Timing::setScale(0.01); });
        server->armFault(QStringLiteral("auth/refresh-token"), 503, 60);
        server->advanceClock(2 * 3600);
        QSignalSpy refreshed(manager(), &HttpManager::accessTokenRefreshed);
        manager()->listenEvents();
        QVERIFY(refreshed.wait(30000));
        QCOMPARE(
            refreshed.first().at(0).toString(), QStringLiteral("Server timeout. Please try again later."));
        QVERIFY(!manager()->isSignedOut());
        QTRY_VERIFY_WITH_TIMEOUT(refreshed.count() == 2, 30000);
        QCOMPARE(refreshed.last().at(0).toString(), QString());
        QSignalSpy events(manager(), &HttpManager::newEvent);
        QTRY_VERIFY(manager()->isStreamOpen());
        server->pushEvent(tenant, 1100, { { "id", 1 } });
        QVERIFY(events.wait());
    }

    // Nothing arrives for 100 s: the transfer time-out cuts the stream and
    // it is reopened 2 s later.
    void silentStreamIsCutAndReopened()
    {
        manager()->listenEvents();
        QTRY_COMPARE(streamOpenings().size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(streamOpenings().size(), 2, 10000);
        QTRY_VERIFY(manager()->isStreamOpen());
    }

    // Last: the service out of reach, 900 reopenings in a row end the session.
    void unreachableServiceEndsTheSession()
    {
        Timing::setScale(0.0001);
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QString nowhere = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
        closed.close();
        QSignalSpy serverLogout(ConfigurationManager::getInstance(), &ConfigurationManager::serverLogout);
        manager()->setHostName(nowhere);
        manager()->listenEvents();
        QVERIFY(serverLogout.wait(60000));
        QCOMPARE(serverLogout.first().at(0).toString(), QStringLiteral("Internet connection was lost!"));
        QVERIFY(manager()->isSignedOut());
        QVERIFY(!manager()->isStreamOpen());
    }
};

QTEST_GUILESS_MAIN(TestHttpEvents)
#include "tst_httpevents.moc"
