#include "common/DemoAccounts.h"
#include "common/LocalServer.h"
#include "common/TestEnvironment.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/DateHelper.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/support/HttpTestSupport.h"
#include "tools/timing/Timing.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <memory>

using namespace HttpTestSupport;

namespace {
// The program's log lines of the token refresh.
QStringList authLines;
QMutex authLinesMutex;
QtMessageHandler previousHandler = nullptr;

void captureAuthLines(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && QByteArray(context.category) == "ferrow.auth") {
        QMutexLocker lock(&authLinesMutex);
        authLines.append(message);
    }
    previousHandler(type, context, message);
}
} // namespace

// A request whose token has expired, or was refused, waits for one refresh
// shared by all callers and then goes out again, five at a time.
class TestHttpTokenRefresh : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<LocalServer> server;
    qint64 clockOffsetSecs = 0;

    HttpManager *manager() const { return HttpManager::instance(); }

    // The client's clock passes the token's lifetime; the service's does not.
    void expireTokenOnTheClient() { clockOffsetSecs += 2 * 3600; }

    QVariantList refreshes() const { return server->requestLog(QStringLiteral("auth/refresh-token")); }

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        Timing::setScale(0.001);
        server = startService();
        QVERIFY(server->isRunning());
        manager()->setClock([this] { return DateHelper::currentServerDateTime().addSecs(clockOffsetSecs); });
        previousHandler = qInstallMessageHandler(captureAuthLines);
    }

    void init()
    {
        clockOffsetSecs = 0;
        QVERIFY(signIn(*server, DemoAccounts::admin));
        server->clearFaults();
        server->clearRequestLog();
        QMutexLocker lock(&authLinesMutex);
        authLines.clear();
    }

    // Fifty requests meet an expired token: one refresh, then all fifty go
    // out with the new token in the order they began to wait, except the one
    // deleted meanwhile.
    void fiftyWaitersOneRefresh()
    {
        // Batches half a second apart, as in the program: far enough that a
        // loaded machine still serves one batch before the next leaves, so
        // the log, written as answers go out, keeps them apart.
        Timing::setScale(1.0);
        auto restore = qScopeGuard([] { Timing::setScale(0.001); });
        expireTokenOnTheClient();
        std::vector<std::unique_ptr<HttpRequest>> requests;
        int reports = 0;
        for (int i = 0; i < 50; ++i) {
            requests.push_back(std::make_unique<HttpRequest>());
            connect(requests.back().get(), &HttpRequest::finished, this, [&reports] { ++reports; });
            requests.back()->get(QStringLiteral("orders/%1").arg(i));
        }
        QCOMPARE(manager()->getRefreshWaiterCount(), 50);
        requests[3].reset();
        QCOMPARE(manager()->getRefreshWaiterCount(), 49);
        QTRY_COMPARE_WITH_TIMEOUT(reports, 49, 30000);

        QCOMPARE(refreshes().size(), 1);
        const QString token = LocalServer::fingerprint(manager()->getAccessToken());
        // In batches of five, in the order they began to wait; within a batch
        // the requests travel side by side.
        QList<QList<int>> batches;
        for (const QVariant &entry : server->requestLog(QStringLiteral("orders/*"))) {
            QCOMPARE(entry.toMap().value("tokenFingerprint").toString(), token);
            if (batches.isEmpty() || batches.last().size() == 5)
                batches.append(QList<int>());
            batches.last().append(entry.toMap().value("path").toString().section(u'/', -1).toInt());
        }
        QList<int> waiting;
        for (int i = 0; i < 50; ++i) {
            if (i != 3)
                waiting.append(i);
        }
        QCOMPARE(batches.size(), 10);
        for (int b = 0; b < batches.size(); ++b) {
            std::sort(batches[b].begin(), batches[b].end());
            QCOMPARE(batches[b], waiting.mid(b * 5, 5));
        }
        QCOMPARE(manager()->getRefreshWaiterCount(), 0);
    }

    // Resumptions leave five at a time, 500 ms apart; an entry whose
    // receiver is gone is skipped but counts against its batch.
    void resumptionsInBatches()
    {
        Timing::setScale(0.1);
        auto restore = qScopeGuard([] { Timing::setScale(0.001); });
        QElapsedTimer clock;
        QList<qint64> ranAt(12, -1);
        std::vector<std::unique_ptr<QObject>> receivers;
        for (int i = 0; i < 12; ++i) {
            receivers.push_back(std::make_unique<QObject>());
            manager()->enqueueRefreshResume(
                receivers.back().get(), [&ranAt, &clock, i] { ranAt[i] = clock.elapsed(); });
        }
        receivers[7].reset();
        clock.start();
        QTRY_VERIFY(ranAt[11] >= 0);
        QCOMPARE(ranAt[7], -1);
        for (int i = 1; i < 5; ++i)
            QVERIFY(qAbs(ranAt[i] - ranAt[0]) < 25);
        QVERIFY(ranAt[5] - ranAt[0] >= 45); // 500 ms, in test time
        QVERIFY(ranAt[10] - ranAt[5] >= 45);
        QVERIFY(qAbs(ranAt[11] - ranAt[10]) < 25);
    }

    // Every attempt of one cycle carries one key; a new cycle another, and
    // the attempts wait 1 s and then 2 s.
    void oneIdempotencyKeyPerCycle()
    {
        server->armFault(QStringLiteral("auth/refresh-token"), 503, 2);
        expireTokenOnTheClient();
        HttpRequest request;
        QElapsedTimer clock;
        clock.start();
        request.get(QStringLiteral("orders/999999")); // no such order: the answer is 404
        QCOMPARE(waitForResult(request).status, 404);
        QVERIFY(Timing::nominalMs(clock.elapsed()) >= 3000 * 0.9);
        QVariantList attempts = refreshes();
        QCOMPARE(attempts.size(), 3);
        const QString key = header(attempts.first(), "Idempotency-Key");
        QVERIFY(QRegularExpression(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"))
                    .match(key)
                    .hasMatch());
        for (const QVariant &attempt : attempts) {
            QCOMPARE(header(attempt, "Idempotency-Key"), key);
            QVERIFY(header(attempt, "Authorization").isEmpty());
            QCOMPARE(header(attempt, "X-Tenant-ID"), QString::fromLatin1(DemoAccounts::northwind));
        }

        expireTokenOnTheClient();
        request.get(QStringLiteral("orders/2"));
        waitForResult(request);
        attempts = refreshes();
        QCOMPARE(attempts.size(), 4);
        QVERIFY(header(attempts.last(), "Idempotency-Key") != key);
    }

    void refusedRefreshEndsTheSession_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("401") << 401;
        QTest::newRow("404") << 404;
    }

    void refusedRefreshEndsTheSession()
    {
        QFETCH(int, status);
        server->armFault(QStringLiteral("auth/refresh-token"), status, 1);
        QSignalSpy serverLogout(ConfigurationManager::getInstance(), &ConfigurationManager::serverLogout);
        expireTokenOnTheClient();
        HttpRequest first;
        HttpRequest second;
        QSignalSpy firstReport(&first, &HttpRequest::finished);
        QSignalSpy secondReport(&second, &HttpRequest::finished);
        first.get(QStringLiteral("orders/1"));
        second.post(QStringLiteral("orders"), { { "a", 1 } });
        QTRY_COMPARE(firstReport.count() + secondReport.count(), 2);
        const HttpResult one = firstReport.first().at(0).value<HttpResult>();
        const HttpResult two = secondReport.first().at(0).value<HttpResult>();
        for (const HttpResult &result : { one, two }) {
            QCOMPARE(result.errorText, QStringLiteral("Your session has expired. Please login again."));
            QCOMPARE(result.status, 0);
        }
        QCOMPARE(serverLogout.count(), 1);
        QCOMPARE(serverLogout.first().at(0).toString(),
            QStringLiteral("Your session has expired. Please login again."));
        QVERIFY(manager()->isSignedOut());
        QCOMPARE(refreshes().size(), 1);
        QVERIFY(server->requestLog(QStringLiteral("orders*")).isEmpty());
    }

    void exhaustedAttemptsTimeOut()
    {
        server->armFault(QStringLiteral("auth/refresh-token"), 503, 60);
        expireTokenOnTheClient();
        HttpRequest request;
        request.get(QStringLiteral("orders/1"));
        const HttpResult result = waitForResult(request, 60000);
        QCOMPARE(result.errorText, QStringLiteral("Server timeout. Please try again later."));
        QCOMPARE(result.status, 0);
        QCOMPARE(refreshes().size(), 60);
        QVERIFY(!manager()->isSignedOut());
        QVERIFY(!manager()->getAccessToken().isEmpty()); // the tokens are kept
    }

    void secondRefusalOfTheNewestToken()
    {
        server->armFault(QStringLiteral("orders/77"), 401, 2);
        HttpRequest request;
        request.get(QStringLiteral("orders/77"));
        const HttpResult result = waitForResult(request);
        QCOMPARE(result.errorText,
            QStringLiteral("Unable to authorize the request after refreshing the session."));
        QCOMPARE(result.status, 401);
        QCOMPARE(refreshes().size(), 1);
        QCOMPARE(server->requestLog(QStringLiteral("orders/77")).size(), 2);
    }

    // Refused with a token that has been replaced meanwhile: sent again with
    // the new one, no refresh of its own.
    void refusedOlderTokenIsSentAgain()
    {
        Timing::setScale(0.01); // the transfer time-out outlasts the delay
        auto restore = qScopeGuard([] { Timing::setScale(0.001); });
        server->armFault(QStringLiteral("orders/987688"), 401, 1, { { "delayMs", 300 } });
        HttpRequest request;
        request.get(QStringLiteral("orders/987688"));
        QSignalSpy refreshed(manager(), &HttpManager::accessTokenRefreshed);
        manager()->refreshAccessToken(60); // while the service holds the request
        QVERIFY(refreshed.wait());
        const HttpResult result = waitForResult(request);
        QCOMPARE(result.status, 404); // the service's real answer
        QCOMPARE(refreshes().size(), 1);
        const QVariantList sent = server->requestLog(QStringLiteral("orders/987688"));
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.last().toMap().value("tokenFingerprint").toString(),
            LocalServer::fingerprint(manager()->getAccessToken()));
    }

    // A refused bulk POST and a refused multipart PUT go out again whole.
    void refusedBodiesAreSentAgainWhole()
    {
        // The service's clock passes the token's lifetime: it refuses the
        // newest token after reading the body.
        server->advanceClock(2 * 3600);
        HttpRequest bulk;
        bulk.postBulk(
            QStringLiteral("charges"), { QVariantMap { { "amount", 5 } }, QVariantMap { { "amount", 7 } } });
        waitForResult(bulk);
        const QVariantList sent = server->requestLog(QStringLiteral("charges/bulk"));
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(0).toMap().value("status").toInt(), 401);
        QCOMPARE(sent.at(1).toMap().value("method").toString(), QStringLiteral("POST"));
        QCOMPARE(sent.at(1).toMap().value("bodyText").toString(),
            QStringLiteral("[{\"amount\":5},{\"amount\":7}]"));
        QCOMPARE(sent.at(0).toMap().value("bodyText"), sent.at(1).toMap().value("bodyText"));
        QCOMPARE(refreshes().size(), 1);

        server->armFault(QStringLiteral("test-echo"), 401, 1);
        HttpRequest upload;
        upload.multipart(QStringLiteral("test-echo"), { { "scan.pdf", QByteArray("%PDF") } },
            { { "note", "x" } }, false, QStringLiteral("document"));
        const HttpResult echoed = waitForResult(upload);
        QVERIFY2(echoed.isSuccess(), qPrintable(echoed.errorText));
        QCOMPARE(echoed.document.object().value("method").toString(), QStringLiteral("PUT"));
        const QJsonArray parts = echoed.document.object().value("parts").toArray();
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts.at(0).toObject().value("name").toString(), QStringLiteral("document"));
        QCOMPARE(parts.at(0).toObject().value("content").toString(), QStringLiteral("%PDF"));
        QCOMPARE(parts.at(1).toObject().value("name").toString(), QStringLiteral("note"));
    }

    void refreshLogLinesCarryNoSecret()
    {
        const QString oldAccess = manager()->getAccessToken();
        const QString oldRefresh = manager()->getRefreshToken();
        server->armFault(QStringLiteral("auth/refresh-token"), 503, 1);
        QSignalSpy refreshed(manager(), &HttpManager::accessTokenRefreshed);
        manager()->refreshAccessToken(60);
        QVERIFY(refreshed.wait());
        QMutexLocker lock(&authLinesMutex);
        QVERIFY(authLines.filter(QStringLiteral("Auth refresh started: cycle=")).size() == 2);
        QVERIFY(authLines.filter(QStringLiteral("Auth refresh retry scheduled: cycle=")).size() == 1);
        QVERIFY(authLines.filter(QStringLiteral("Auth refresh finished: cycle=")).size() == 2);
        for (const QString &line : std::as_const(authLines)) {
            for (const QString &secret :
                { oldAccess, oldRefresh, manager()->getAccessToken(), manager()->getRefreshToken() })
                QVERIFY2(!line.contains(secret), qPrintable(line));
        }
    }
};

QTEST_GUILESS_MAIN(TestHttpTokenRefresh)
#include "tst_httptokenrefresh.moc"
