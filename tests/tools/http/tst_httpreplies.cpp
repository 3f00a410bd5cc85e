#include "common/DemoAccounts.h"
#include "common/LocalServer.h"
#include "common/TestEnvironment.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/support/HttpTestSupport.h"
#include "tools/timing/Timing.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QTcpServer>
#include <QTest>

#include <memory>

using namespace HttpTestSupport;

// What a send does when the answer is not simply 200: redirects, transient
// failures, rate limits and broken replies, against the local service's
// fault hooks.
class TestHttpReplies : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<LocalServer> server;
    std::unique_ptr<LocalServer> movedTo;

    int sent(const QString &path) const { return int(server->requestLog(path).size()); }

    static QVariantMap ok() { return { { "body", QVariantMap { { "done", true } } } }; }

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        // Real replies take a few milliseconds; at this scale that stays
        // small against the 120 s window.
        Timing::setScale(0.01);
        server = startService();
        movedTo = std::make_unique<LocalServer>();
        QVERIFY(server->isRunning() && movedTo->isRunning());
    }

    void init()
    {
        server->clearRequestLog();
        server->clearFaults();
    }

    // Before sign-in the service itself may move: a 301 moves it for good
    // (the stored host changes), a 302 for this run.
    void hostMovesBeforeSignIn_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("stored");
        QTest::newRow("moved permanently") << 301 << true;
        QTest::newRow("found") << 302 << false;
    }

    void hostMovesBeforeSignIn()
    {
        QFETCH(int, status);
        QFETCH(bool, stored);
        ConfigurationManager *config = ConfigurationManager::getInstance();
        config->setValue(ConfigurationManager::ServerHost, server->hostUrl(), 0);
        HttpManager::instance()->setHostName(server->hostUrl());
        movedTo->clearRequestLog();
        server->armFault(QStringLiteral("auth/login"), status, 1,
            { { "location", movedTo->hostUrl() + QStringLiteral("/api/app/auth/login") } });
        HttpRequest request;
        request.post(QStringLiteral("auth/login"),
            { { "login", DemoAccounts::admin }, { "password", DemoAccounts::password } });
        const HttpResult result = waitForResult(request);
        QVERIFY2(result.isSuccess(), qPrintable(result.errorText));
        QVERIFY(result.document.object().contains("token"));
        QCOMPARE(HttpManager::instance()->getHostName(), movedTo->hostUrl());
        QCOMPARE(movedTo->requestLog("auth/login").size(), 1);
        QCOMPARE(config->getStringValue(ConfigurationManager::ServerHost, 0),
            stored ? movedTo->hostUrl() : server->hostUrl());
    }

    void signIn() { QVERIFY(HttpTestSupport::signIn(*server, DemoAccounts::admin)); }

    void transientFailuresBackOff()
    {
        server->armFault(QStringLiteral("orders/7"), 503, 3);
        server->armFault(QStringLiteral("orders/7"), 200, 1, ok());
        HttpRequest request;
        QSignalSpy reports(&request, &HttpRequest::finished);
        QElapsedTimer clock;
        clock.start();
        request.get(QStringLiteral("orders/7"));
        QVERIFY(reports.wait());
        const HttpResult result = reports.first().at(0).value<HttpResult>();
        QVERIFY2(result.isSuccess(), qPrintable(result.errorText));
        QVERIFY(result.document.object().value("done").toBool());
        QCOMPARE(sent("orders/7"), 4);
        // 5, 10 and 20 s of back-off, in test time.
        QVERIFY(Timing::nominalMs(clock.elapsed()) >= 35000 * 0.9);
        QCOMPARE(reports.count(), 1);
    }

    void transientFailuresGiveUpAfterTheWindow()
    {
        server->armFault(QStringLiteral("orders/8"), 503, 100);
        HttpRequest request;
        request.get(QStringLiteral("orders/8"));
        const HttpResult result = waitForResult(request);
        QCOMPARE(result.status, 503);
        QCOMPARE(result.errorText,
            QStringLiteral("The server is temporarily unavailable. Please try again later."));
        // Retries after 5, 10, 20, 30 and 30 s; a sixth would pass the 120 s.
        QCOMPARE(sent("orders/8"), 6);
    }

    void statusesRetried_data()
    {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("retries");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("error");

        QTest::newRow("GET 504") << "GET" << 504 << 0 << 2 << "";
        QTest::newRow("HEAD 504") << "HEAD" << 504 << 0 << 2 << "";
        QTest::newRow("POST 504") << "POST" << 504 << 0 << 1 << "Fault injected by the test (status 504).";
        QTest::newRow("POST 502") << "POST" << 502 << 0 << 2 << "";
        QTest::newRow("POST 522") << "POST" << 522 << 0 << 2 << "";
        QTest::newRow("POST 500, one retry") << "POST" << 500 << 1 << 2 << "";
        QTest::newRow("POST 500") << "POST" << 500 << 0 << 1 << "Fault injected by the test (status 500).";
    }

    void statusesRetried()
    {
        QFETCH(QString, verb);
        QFETCH(int, status);
        QFETCH(int, retries);
        QFETCH(int, requests);
        QFETCH(QString, error);
        const QString path = QStringLiteral("loads/3");
        server->armFault(path, status, 1);
        server->armFault(path, 200, 1, ok());
        HttpRequest request;
        if (verb == QLatin1String("GET"))
            request.get(path);
        else if (verb == QLatin1String("HEAD"))
            request.head(path);
        else
            request.post(path, { { "a", 1 } }, retries);
        const HttpResult result = waitForResult(request);
        QCOMPARE(sent(path), requests);
        QCOMPARE(result.errorText, error);
    }

    // Nobody listens: GET and HEAD keep trying through the window, a POST
    // only as often as its generic retries allow, 100 ms apart.
    void networkErrorsRetried_data()
    {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<int>("retries");
        QTest::addColumn<QString>("error");
        QTest::addColumn<qint64>("atLeastMs");
        QTest::addColumn<qint64>("belowMs");

        const QString unavailable
            = QStringLiteral("The server is temporarily unavailable. Please try again later.");
        QTest::newRow("GET") << "GET" << 0 << unavailable << qint64(95000) << qint64(10000000);
        QTest::newRow("HEAD") << "HEAD" << 0 << unavailable << qint64(95000) << qint64(10000000);
        QTest::newRow("POST") << "POST" << 0 << "Unable to connect to the server" << qint64(0)
                              << qint64(5000);
        QTest::newRow("POST, two retries")
            << "POST" << 2 << "Unable to connect to the server" << qint64(200) << qint64(5000);
    }

    void networkErrorsRetried()
    {
        QFETCH(QString, verb);
        QFETCH(int, retries);
        QFETCH(QString, error);
        QFETCH(qint64, atLeastMs);
        QFETCH(qint64, belowMs);
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QString address = QStringLiteral("http://127.0.0.1:%1/x").arg(closed.serverPort());
        closed.close();

        HttpRequest request;
        QElapsedTimer clock;
        clock.start();
        if (verb == QLatin1String("GET"))
            request.get(address);
        else if (verb == QLatin1String("HEAD"))
            request.head(address);
        else
            request.post(address, { { "a", 1 } }, retries);
        const HttpResult result = waitForResult(request);
        QCOMPARE(result.errorText, error);
        QCOMPARE(result.status, 0);
        const qint64 nominal = Timing::nominalMs(clock.elapsed());
        QVERIFY2(nominal >= atLeastMs && nominal < belowMs, qPrintable(QString::number(nominal)));
    }

    // Each "Retry-After" either waits what it asks (one second more than a
    // count of seconds, the whole wait up to a date) or, when the wait would
    // end beyond the 120 s window, fails at once. The failing rows arm many
    // 429 answers: a request sent more than once shows a wrong wait.
    // Each "Retry-After" either waits what it asks (one second more than a
    // count of seconds, the whole wait up to a date) or, when the wait would
    // end beyond the 120 s window, fails at once. The failing rows arm many
    // 429 answers: a request sent more than once shows a wrong wait. Dates
    // are given as seconds from the moment the row runs.
    void tooManyRequests_data()
    {
        QTest::addColumn<QVariant>("retryAfter");
        QTest::addColumn<int>("answers429");
        QTest::addColumn<int>("requests");
        QTest::addColumn<qint64>("atLeastMs");
        QTest::addColumn<QString>("error");

        const QString tooMany = QStringLiteral("Too many requests. Please try again later.");
        QTest::newRow("0") << QVariant("0") << 1 << 2 << qint64(1000) << "";
        QTest::newRow("5") << QVariant("5") << 1 << 2 << qint64(6000) << "";
        QTest::newRow("119") << QVariant("119") << 1 << 2 << qint64(120000) << "";
        QTest::newRow("120") << QVariant("120") << 50 << 1 << qint64(0) << tooMany;
        QTest::newRow("1e16 in digits") << QVariant("10000000000000000") << 50 << 1 << qint64(0) << tooMany;
        QTest::newRow("9223372036854775807")
            << QVariant("9223372036854775807") << 50 << 1 << qint64(0) << tooMany;
        QTest::newRow("beyond 64 bits")
            << QVariant("123456789012345678901234567890") << 50 << 1 << qint64(0) << tooMany;
        // Neither a count of seconds nor a date: the doubling fallback.
        QTest::newRow("1e16") << QVariant("1e16") << 1 << 2 << qint64(1000) << "";
        QTest::newRow("-1") << QVariant("-1") << 1 << 2 << qint64(1000) << "";
        QTest::newRow("date 30 s ahead") << QVariant(30) << 1 << 2 << qint64(29000) << "";
        QTest::newRow("date an hour ahead") << QVariant(3600) << 50 << 1 << qint64(0) << tooMany;
        QTest::newRow("date in the year 9999")
            << QVariant(QStringLiteral("Fri, 31 Dec 9999 23:59:59 +0000")) << 50 << 1 << qint64(0) << tooMany;
        QTest::newRow("date in the past") << QVariant(-3600) << 1 << 2 << qint64(1000) << "";
        QTest::newRow("no header") << QVariant() << 1 << 2 << qint64(1000) << "";
    }

    void tooManyRequests()
    {
        QFETCH(QVariant, retryAfter);
        QFETCH(int, answers429);
        QFETCH(int, requests);
        QFETCH(qint64, atLeastMs);
        QFETCH(QString, error);
        QVariantMap options;
        if (retryAfter.typeId() == QMetaType::Int)
            options.insert("retryAfter",
                QDateTime::currentDateTimeUtc().addSecs(retryAfter.toInt()).toString(Qt::RFC2822Date));
        else if (retryAfter.isValid())
            options.insert("retryAfter", retryAfter);
        server->armFault(QStringLiteral("drivers/2"), 429, answers429, options);
        server->armFault(QStringLiteral("drivers/2"), 200, 1, ok());
        HttpRequest request;
        QElapsedTimer clock;
        clock.start();
        request.get(QStringLiteral("drivers/2"));
        const HttpResult result = waitForResult(request);
        QCOMPARE(result.errorText, error);
        if (!error.isEmpty())
            QCOMPARE(result.status, 429);
        QCOMPARE(sent("drivers/2"), requests);
        const qint64 nominal = Timing::nominalMs(clock.elapsed());
        // At this scale 30000 nominal ms are 0.3 s of slack for the replies.
        QVERIFY2(
            nominal >= atLeastMs * 0.9 && nominal <= atLeastMs + 30000, qPrintable(QString::number(nominal)));
    }

    void tooManyRequestsWithoutHeaderDoubleTheWait()
    {
        server->armFault(QStringLiteral("drivers/4"), 429, 4);
        server->armFault(QStringLiteral("drivers/4"), 200, 1, ok());
        HttpRequest request;
        QElapsedTimer clock;
        clock.start();
        request.get(QStringLiteral("drivers/4"));
        QVERIFY(waitForResult(request).isSuccess());
        QCOMPARE(sent("drivers/4"), 5);
        QVERIFY(Timing::nominalMs(clock.elapsed()) >= (1000 + 2000 + 4000 + 8000) * 0.9);
    }

    // A request someone waits on at the screen takes the 429 as its answer:
    // sent once, whatever its retries, with the service's own sentence.
    void tooManyRequestsNotWaitedOutAreTheAnswer()
    {
        const QString sentence = QStringLiteral("Too many failed sign-ins; try again in 15 seconds.");
        server->armFault(QStringLiteral("auth/login"), 429, 5,
            { { "retryAfter", "15" }, { "body", QVariantMap { { "message", sentence } } } });
        HttpRequest request;
        request.setWaitsOutTooManyRequests(false);
        request.post(QStringLiteral("auth/login"), HttpParams { { "login", "x@example.com" } }, 3);
        const HttpResult result = waitForResult(request);
        QCOMPARE(result.status, 429);
        QCOMPARE(result.errorText, sentence);
        QCOMPARE(sent("auth/login"), 1);
    }

    void redirectsUpToTheLimit_data()
    {
        QTest::addColumn<int>("redirects");
        QTest::addColumn<QString>("error");
        QTest::newRow("49 followed") << 49 << "";
        QTest::newRow("the 50th refused") << 50 << "Maximum redirects reached! Unable to perform request!";
    }

    void redirectsUpToTheLimit()
    {
        QFETCH(int, redirects);
        QFETCH(QString, error);
        server->armFault(QStringLiteral("trucks/5"), 302, redirects, { { "location", "/api/app/trucks/5" } });
        server->armFault(QStringLiteral("trucks/5"), 200, 1, ok());
        HttpRequest request;
        request.get(QStringLiteral("trucks/5"));
        const HttpResult result = waitForResult(request);
        QCOMPARE(result.errorText, error);
        QCOMPARE(result.status, 0);
        QCOMPARE(sent("trucks/5"), error.isEmpty() ? redirects + 1 : redirects);
    }

    // Redirects are the client's own handling, not the network layer's: to
    // another host the request goes without the session's headers.
    void redirectToAnotherHostCarriesNoSession()
    {
        movedTo->clearRequestLog();
        server->armFault(QStringLiteral("files/9"), 307, 1,
            { { "location", movedTo->hostUrl() + QStringLiteral("/storage/files/9") } });
        HttpRequest request;
        request.get(QStringLiteral("files/9"));
        waitForResult(request);
        const QVariantList there = movedTo->requestLog(QStringLiteral("/storage/files/9"));
        QCOMPARE(there.size(), 1);
        QVERIFY(header(there.first(), "Authorization").isEmpty());
        QVERIFY(header(there.first(), "X-Tenant-ID").isEmpty());
    }

    void redirectKeepsVerbAndBody()
    {
        server->armFault(QStringLiteral("test-echo"), 307, 1, { { "location", "/api/app/test-echo" } });
        HttpRequest request;
        request.multipart(QStringLiteral("test-echo"), { { "a.txt", QByteArray("x") } }, { { "n", 1 } },
            false, QStringLiteral("attachment"));
        const HttpResult result = waitForResult(request);
        QVERIFY(result.isSuccess());
        QCOMPARE(result.document.object().value("method").toString(), QStringLiteral("PUT"));
        const QJsonArray parts = result.document.object().value("parts").toArray();
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts.at(0).toObject().value("name").toString(), QStringLiteral("attachment"));
    }

    // A reply cut short, or JSON that does not parse, is not an empty success.
    void brokenRepliesAreErrors_data()
    {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QVariantMap>("fault");
        QTest::addColumn<int>("requests");
        QTest::newRow("POST cut short")
            << "POST" << QVariantMap { { "body", QVariantMap { { "items", "x" } } }, { "cutShort", true } }
            << 1;
        QTest::newRow("GET cut short, then whole")
            << "GET" << QVariantMap { { "body", QVariantMap { { "items", "x" } } }, { "cutShort", true } }
            << 2;
        QTest::newRow("unreadable JSON") << "GET" << QVariantMap { { "bodyText", "{\"items\":[1," } } << 1;
    }

    void brokenRepliesAreErrors()
    {
        QFETCH(QString, verb);
        QFETCH(QVariantMap, fault);
        QFETCH(int, requests);
        const QString path = QStringLiteral("orders/list");
        server->armFault(path, 200, 1, fault);
        server->armFault(path, 200, 1, ok());
        HttpRequest request;
        if (verb == QLatin1String("GET"))
            request.get(path);
        else
            request.post(path, { { "a", 1 } });
        const HttpResult result = waitForResult(request);
        QCOMPARE(sent(path), requests);
        if (requests == 1) {
            QVERIFY(!result.isSuccess());
            QVERIFY(result.parser->first().isEmpty());
        } else {
            QVERIFY(result.isSuccess()); // a GET is repeated and then succeeds
        }
    }

    // An answer cut off before its end says so (the service was reached);
    // a request that changes nothing (an import's preview) is sent once
    // more first, a write is not.
    void cutAnswersAreNamed_data()
    {
        QTest::addColumn<bool>("repeatable");
        QTest::addColumn<int>("cuts");
        QTest::addColumn<int>("requests");
        QTest::addColumn<bool>("success");
        QTest::newRow("a write, cut") << false << 1 << 1 << false;
        QTest::newRow("a preview, cut once") << true << 1 << 2 << true;
        QTest::newRow("a preview, cut twice") << true << 2 << 2 << false;
    }

    void cutAnswersAreNamed()
    {
        QFETCH(bool, repeatable);
        QFETCH(int, cuts);
        QFETCH(int, requests);
        QFETCH(bool, success);
        const QString path = QStringLiteral("orders/list");
        server->armFault(
            path, 200, cuts, { { "body", QVariantMap { { "items", "x" } } }, { "cutShort", true } });
        server->armFault(path, 200, 1, ok());
        HttpRequest request;
        request.setRepeatable(repeatable);
        request.post(path, { { "a", 1 } });
        const HttpResult result = waitForResult(request);
        QCOMPARE(sent(path), requests);
        QCOMPARE(result.isSuccess(), success);
        if (!success)
            QCOMPARE(result.errorText, HttpRequest::cutAnswerText());
    }

    // The service's answers come compressed: one that packs far tighter
    // than Qt's archive-bomb check allows beyond 10 MB (an import's preview
    // of 50,000 like rows) arrives whole; one that cannot be unpacked says
    // so, not that it was cut, and is not asked for again.
    void tightlyPackedAnswersUnpack()
    {
        const QString path = QStringLiteral("fuel-card-transactions/parse");
        const QByteArray row = QByteArrayLiteral("{\"card\":\"7083-0500-1001\",\"unit\":\"101\",\"amount\":390.5}");
        const int rows = 300000; // 16 MB unpacked
        QByteArray body = QByteArrayLiteral("{\"items\":[") + row;
        for (int i = 1; i < rows; ++i)
            body += ',' + row;
        body += "]}";
        QVERIFY(body.size() > 16 * 1000 * 1000);
        server->armFault(path, 200, 1, { { "bodyText", QString::fromLatin1(body) } });
        HttpRequest request;
        request.setRepeatable(true);
        request.post(path, { { "a", 1 } });
        const HttpResult result = waitForResult(request);
        QVERIFY2(result.isSuccess(), qPrintable(result.errorText));
        QCOMPARE(result.document.object().value("items").toArray().size(), rows);
        QCOMPARE(sent(path), 1);
    }

    void damagedAnswersAreNamed()
    {
        const QString path = QStringLiteral("fuel-card-transactions/parse");
        server->armFault(path, 200, 2,
            { { "bodyText", "no gzip at all" }, { "contentType", "application/octet-stream" },
                { "headers", QVariantMap { { "Content-Encoding", "gzip" } } } });
        HttpRequest request;
        request.setRepeatable(true);
        request.post(path, { { "a", 1 } });
        const HttpResult result = waitForResult(request);
        QVERIFY(!result.isSuccess());
        QCOMPARE(result.errorText, HttpRequest::unpackFailedText());
        QVERIFY(result.errorText != HttpRequest::cutAnswerText());
        QCOMPARE(sent(path), 1);
    }

    void errorTextsFromTheService()
    {
        server->armFault(QStringLiteral("orders/9"), 422, 1,
            { { "body", QVariantMap { { "message", "Rate is missing" } } } });
        server->armFault(QStringLiteral("orders/10"), 409, 1,
            { { "bodyText", "not json" }, { "contentType", "text/plain" } });
        HttpRequest request;
        request.get(QStringLiteral("orders/9"));
        HttpResult result = waitForResult(request);
        QCOMPARE(result.status, 422);
        QCOMPARE(result.errorText, QStringLiteral("Rate is missing"));
        request.get(QStringLiteral("orders/10"));
        result = waitForResult(request);
        QCOMPARE(result.status, 409);
        QCOMPARE(result.errorText, QStringLiteral("Conflict"));
    }
};

QTEST_GUILESS_MAIN(TestHttpReplies)
#include "tst_httpreplies.moc"
