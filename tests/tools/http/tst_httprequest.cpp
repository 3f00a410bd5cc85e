/*
 * Sends requests through HttpRequest to two local servers and checks what arrived and how the
 * answer was reported. One server plays the service and the other a foreign host; most tests wait
 * for the result and then read the server's request log. QTest runs the slots in declaration order
 * and they share one HttpManager, so the session opened by afterSignInTokenAndTenant() stays in
 * place for the tests after it. WatchedRequest and WatchedParser let the later tests see, and hold
 * up, the parse on the pool thread.
 */
#include "common/DemoAccounts.h"
#include "common/LocalServer.h"
#include "common/TestEnvironment.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpOrigin.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/support/HttpTestSupport.h"
#include "tools/timing/Timing.h"

#include <QHttpPart>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

using namespace HttpTestSupport;

namespace {
// A parser that notes the thread it ran on, can be held in its parse, and
// counts its own end.
std::atomic<QThread *> parseThread { nullptr };
// Atomic, like parseThread, because the test thread polls it while the parser may be at work on
// another thread.
std::atomic<int> parsersGone { 0 };
// Null lets a parse run straight through; otherwise parseDocument() blocks until the semaphore is
// released.
QSemaphore *parseGate = nullptr;

class WatchedParser : public HttpResultParser
{
public:
    ~WatchedParser() override { ++parsersGone; }
    void parseDocument(const QJsonDocument &document) override
    {
        // Stored before the gate is tried, so a test can see that a parse has begun while it is
        // still held.
        parseThread = QThread::currentThread();
        if (parseGate)
            parseGate->acquire();
        // The normal parse still runs, so tests can read real values from the parser, such as the
        // id in oneReportPerSendAfterThePoolParse().
        HttpResultParser::parseDocument(document);
    }
};

class WatchedRequest : public HttpRequest
{
public:
    using HttpRequest::HttpRequest;

protected:
    // The hook through which a request makes its result; replacing it swaps in the watched parser
    // and leaves the rest of the send as it is.
    QSharedPointer<HttpResult> createResult(QObject *parent) const override
    {
        // With deleteLater as the deleter, whichever thread drops the last pointer only posts the
        // deletion, and the result dies in the event loop of the thread it belongs to.
        return QSharedPointer<HttpResult>(new HttpResult(new WatchedParser, parent), &QObject::deleteLater);
    }
};

} // namespace

class TestHttpRequest : public QObject
{
    Q_OBJECT

private:
    // Declared before the servers and therefore destroyed after them, since members go in reverse
    // order.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<LocalServer> server;
    std::unique_ptr<LocalServer> otherHost;

    // Gives the newest logged request for the path, or an invalid QVariant when none arrived, so a
    // test fails on its comparison instead of calling last() on an empty list.
    QVariant lastRequest(const QString &path) const
    {
        const QVariantList entries = server->requestLog(path);
        return entries.isEmpty() ? QVariant() : entries.last();
    }

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        QCoreApplication::setApplicationName(QStringLiteral("Ferrow One"));
        // The X-Client-Version checks below expect exactly this text.
        QCoreApplication::setApplicationVersion(QStringLiteral("10.26.4"));
        // Nominal waits shrink to a hundredth: 1000 ms of back-off take about 10 ms here.
        Timing::setScale(0.01);
        server = startService();
        otherHost = std::make_unique<LocalServer>();
        // A failure in initTestCase() makes QTest skip the test functions, so none runs without
        // its servers.
        QVERIFY(server->isRunning() && otherHost->isRunning());
        // Relative paths such as "orders/1" go to this host, and it is also what decides which
        // addresses count as the service.
        HttpManager::instance()->setHostName(server->hostUrl());
    }

    // Runs before every test function and every data row. It leaves otherHost's log alone, so
    // tests that read that log clear it themselves, and it leaves armed faults alone, so a test
    // should arm only as many answers as it uses up.
    void init() { server->clearRequestLog(); }

    // Before sign-in: the program's own headers, nothing of a session. The
    // service's 401 is the answer; there is no token to renew.
    void beforeSignInNoSessionHeaders()
    {
        HttpRequest request;
        request.get(QStringLiteral("orders/1"));
        const HttpResult result = waitForResult(request);
        QCOMPARE(result.status, 401);
        QVERIFY(!result.errorText.isEmpty());
        const QVariant sent = lastRequest("orders/1");
        QCOMPARE(header(sent, "X-Client-Version"), QStringLiteral("10.26.4"));
        QCOMPARE(header(sent, "User-Agent"), HttpRequest::buildUserAgent());
        QVERIFY(header(sent, "Authorization").isEmpty());
        QVERIFY(header(sent, "X-Tenant-ID").isEmpty());
        QVERIFY(server->requestLog("auth/refresh-token").isEmpty());
    }

    void afterSignInTokenAndTenant()
    {
        // Signs in for the rest of the class as well: the token and tenant stay in the shared
        // HttpManager.
        QVERIFY(signIn(*server, DemoAccounts::admin));
        HttpRequest request;
        request.get(QStringLiteral("server-events-not-here"));
        // The result is ignored; waiting only makes sure the request has reached the log.
        waitForResult(request);
        const QVariant sent = lastRequest("server-events-not-here");
        // The log shows a fingerprint in place of the token, so the expected header is built from
        // the fingerprint of the token now held.
        QCOMPARE(header(sent, "Authorization"),
            QStringLiteral("Bearer fingerprint:")
                + LocalServer::fingerprint(HttpManager::instance()->getAccessToken()));
        QCOMPARE(header(sent, "X-Tenant-ID"), QString::fromLatin1(DemoAccounts::northwind));
        QCOMPARE(header(sent, "X-Client-Version"), QStringLiteral("10.26.4"));
    }

    // Another host gets the address as it is and nothing else, even while
    // the token is expired.
    void otherHostGetsNoServiceHeaders_data()
    {
        QTest::addColumn<bool>("expired");
        QTest::newRow("valid token") << false;
        QTest::newRow("expired token") << true;
    }

    void otherHostGetsNoServiceHeaders()
    {
        QFETCH(bool, expired);
        HttpManager *manager = HttpManager::instance();
        // A lifetime of -1 seconds puts the expiry in the past. A request to another host must not
        // set off a renewal, which the empty refresh-token log confirms further down.
        if (expired)
            manager->setAccessTokenExpiresIn(-1);
        otherHost->clearRequestLog();
        HttpRequest request;
        request.get(otherHost->hostUrl() + QStringLiteral("/api/app/files/7"));
        waitForResult(request);
        const QVariantList received = otherHost->requestLog(QStringLiteral("files/7"));
        QCOMPARE(received.size(), 1);
        for (const char *name : { "Authorization", "X-Tenant-ID", "X-Client-Version" })
            QVERIFY2(header(received.first(), name).isEmpty(), name);
        // Compared instead of tested for emptiness, because Qt sends a User-Agent of its own when
        // a request sets none.
        QVERIFY(header(received.first(), "User-Agent") != HttpRequest::buildUserAgent());
        QVERIFY(server->requestLog("auth/refresh-token").isEmpty());
        // The manager is shared, so the token is made valid for another hour before later tests
        // use it.
        manager->setAccessTokenExpiresIn(3600);
    }

    // The same host name on another port is not the service.
    void lookAlikeAddressGetsNoToken()
    {
        const QUrl service(server->hostUrl());
        QUrl other(otherHost->hostUrl());
        // Makes sure that only the port differs; with different host names the test would say
        // nothing about ports.
        QCOMPARE(other.host(), service.host());
        otherHost->clearRequestLog();
        HttpRequest request;
        request.get(other.toString() + QStringLiteral("/api/app/orders"));
        waitForResult(request);
        const QVariantList received = otherHost->requestLog(QStringLiteral("orders"));
        QCOMPARE(received.size(), 1);
        QVERIFY(header(received.first(), "Authorization").isEmpty());
    }

    void jsonBodies_data()
    {
        QTest::addColumn<bool>("usePut");
        QTest::addColumn<HttpParams>("params");
        QTest::addColumn<QVariant>("bodyText");
        QTest::addColumn<QString>("contentType");

        HttpParams values;
        values.insert("name", "Acme");
        values.insert("driverId", DB::ForeignKey(QStringLiteral("15")));
        values.insert("truckId", DB::ForeignKey());
        values.insert("active", true);
        values.insert("stops", QVariantList { QVariantMap { { "b", 1 }, { "a", QDate(2024, 3, 5) } } });
        // Keys come out sorted at both levels: "b" was inserted before "a" in the stop, yet "a" is
        // written first. The foreign key "15" becomes the number 15, the empty key becomes null
        // and the date takes its ISO form.
        const QString ordered = "{\"active\":true,\"driverId\":15,\"name\":\"Acme\",\"stops\":[{\"a\":\"2024-"
                                "03-05\",\"b\":1}],\"truckId\":null}";
        QTest::newRow("post") << false << values << QVariant(ordered) << "application/json";
        QTest::newRow("put") << true << values << QVariant(ordered) << "application/json";
        // Without parameters a POST has no body and no content type, while a PUT still sends an
        // empty object.
        QTest::newRow("empty post") << false << HttpParams() << QVariant() << "";
        QTest::newRow("empty put") << true << HttpParams() << QVariant("{}") << "application/json";
    }

    void jsonBodies()
    {
        QFETCH(bool, usePut);
        QFETCH(HttpParams, params);
        QFETCH(QVariant, bodyText);
        QFETCH(QString, contentType);
        HttpRequest request;
        if (usePut)
            request.put(QStringLiteral("drivers/3"), params);
        else
            request.post(QStringLiteral("drivers"), params);
        waitForResult(request);
        const QVariant sent = lastRequest(usePut ? "drivers/3" : "drivers");
        QCOMPARE(
            sent.toMap().value("method").toString(), usePut ? QStringLiteral("PUT") : QStringLiteral("POST"));
        // toString() turns a null body into an empty string, which is how the "empty post" row
        // matches its invalid QVariant.
        QCOMPARE(sent.toMap().value("bodyText").toString(), bodyText.toString());
        QCOMPARE(header(sent, "Content-Type"), contentType);
    }

    void bulkBodies()
    {
        HttpRequest request;
        QUrlQuery query;
        // Holds a space and a plus sign because the two are easily confused: a bare "+" in a query
        // is commonly read as a space, so it must arrive as %2B.
        query.addQueryItem("mode", "a b+c");
        request.postBulk(QStringLiteral("charges"),
            { QVariantMap { { "amount", 2.5 }, { "driverId", QVariant::fromValue(DB::ForeignKey("4")) } },
                QVariantMap { { "amount", 1 } } },
            query);
        waitForResult(request);
        QVariant sent = lastRequest("charges/bulk");
        QCOMPARE(sent.toMap().value("query").toString(), QStringLiteral("mode=a%20b%2Bc"));
        QCOMPARE(sent.toMap().value("bodyText").toString(),
            QStringLiteral("[{\"amount\":2.5,\"driverId\":4},{\"amount\":1}]"));
        QCOMPARE(header(sent, "Content-Type"), QStringLiteral("application/json"));

        // The same request object is used again, now with no rows: it must still POST to the bulk
        // path, but without a body, not with "[]".
        request.postBulk(QStringLiteral("charges"), {});
        waitForResult(request);
        sent = lastRequest("charges/bulk");
        QCOMPARE(sent.toMap().value("method").toString(), QStringLiteral("POST"));
        QVERIFY(sent.toMap().value("bodyText").isNull());
        QVERIFY(header(sent, "Content-Type").isEmpty());
    }

    // The service sees the parts in body order: files first (by file name),
    // then the fields (by name) that hold a value.
    void multipartBody_data()
    {
        QTest::addColumn<bool>("usePost");
        QTest::newRow("post") << true;
        QTest::newRow("put") << false;
    }

    void multipartBody()
    {
        QFETCH(bool, usePost);
        HttpRequest request;
        // The second name contains a quote and a line break, either of which would break the
        // part's header if written as it is.
        const QVariantMap files { { "scan.pdf", QByteArray("%PDF-1.4 body") },
            { "a\"b\r\n.txt", QByteArray("hello") } };
        HttpParams params;
        params.insert("title", QStringLiteral("\u00dcn\u00efcode"));
        params.insert("count", 3);
        params.insert("stops", QVariantList { QVariantMap { { "id", 1 } } });
        params.insert("extra", QVariantMap { { "k", "v" } });
        // This null value and the empty foreign key below must leave no part at all: seven
        // parameters give five field parts, and the two files bring the total to seven.
        params.insert("nothing", QVariant());
        params.insert("noDriver", DB::ForeignKey());
        params.insert("driverId", DB::ForeignKey("9"));
        // The echo service answers with the parts as it parsed them, so this test reads the result
        // and not the request log.
        request.multipart(QStringLiteral("test-echo"), files, params, usePost, QStringLiteral("document"));
        const HttpResult result = waitForResult(request);
        QVERIFY2(result.isSuccess(), qPrintable(result.errorText));

        const QJsonObject echo = result.document.object();
        QCOMPARE(echo.value("method").toString(), usePost ? QStringLiteral("POST") : QStringLiteral("PUT"));
        QVERIFY(echo.value("contentType")
                    .toString()
                    .startsWith(QStringLiteral("multipart/form-data; boundary=\"")));
        QStringList seen;
        for (const QJsonValue &part : echo.value("parts").toArray()) {
            const QJsonObject p = part.toObject();
            // Joins a part as name|filename|type|content; missing pieces stay as gaps, so a plain
            // field reads "count|||3".
            seen.append(QStringLiteral("%1|%2|%3|%4")
                            .arg(p.value("name").toString(), p.value("filename").toString(),
                                p.value("contentType").toString(), p.value("content").toString()));
        }
        // Maps and lists travel as JSON with their own content type, while plain values carry
        // none.
        QCOMPARE(seen,
            (QStringList { "document|a%22b%0D%0A.txt|text/plain|hello",
                "document|scan.pdf|application/pdf|%PDF-1.4 body", "count|||3", "driverId|||9",
                "extra||application/json|{\"k\":\"v\"}", "stops||application/json|[{\"id\":1}]",
                QStringLiteral("title|||\u00dcn\u00efcode") }));
    }

    // A file part's headers, exactly: escaped names, its size, its type by
    // name (and by content for an existing file).
    void filePartHeaders_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("disposition");
        QTest::addColumn<QByteArray>("type");
        QTest::newRow("pdf") << "invoice.pdf"
                             << QByteArray("form-data; name=\"file\"; filename=\"invoice.pdf\"")
                             << QByteArray("application/pdf");
        QTest::newRow("unknown extension")
            << "scan.qqq9" << QByteArray("form-data; name=\"file\"; filename=\"scan.qqq9\"")
            << QByteArray("application/octet-stream");
        // The quote becomes %22 and the line break %0D%0A, so "X-Injected" stays inside the file
        // name and starts no header. The name then no longer ends in ".pdf", hence the general
        // type.
        QTest::newRow("quote and line break")
            << "a\".pdf\r\nX-Injected: 1"
            << QByteArray("form-data; name=\"file\"; filename=\"a%22.pdf%0D%0AX-Injected: 1\"")
            << QByteArray("application/octet-stream");
    }

    void filePartHeaders()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, disposition);
        QFETCH(QByteArray, type);
        const QByteArray body("12345");
        // QHttpPart offers no way to read its headers back, so an equal part is built by hand and
        // the two are compared.
        QHttpPart expected;
        expected.setRawHeader("Content-Disposition", disposition);
        expected.setBody(body);
        // The number of bytes in "12345".
        expected.setRawHeader("Content-Length", "5");
        expected.setRawHeader("Content-Type", type);
        QVERIFY(HttpRequest::makeFilePart(fileName, body, QStringLiteral("file")) == expected);
    }

    // One report per send, on the GUI thread, after the parse ran on a pool
    // thread.
    void oneReportPerSendAfterThePoolParse()
    {
        WatchedRequest request;
        QSignalSpy spy(&request, &HttpRequest::finished);
        QThread *reportThread = nullptr;
        connect(&request, &HttpRequest::finished, this,
            [&reportThread] { reportThread = QThread::currentThread(); });
        // Three answers, one for each send in the loop.
        server->armFault(QStringLiteral("users/me"), 200, 3, { { "body", QVariantMap { { "id", 1 } } } });
        for (int send = 1; send <= 3; ++send) {
            // Reset for each round, so that a thread noted by an earlier send cannot satisfy the
            // check.
            parseThread = nullptr;
            request.get(QStringLiteral("users/me"));
            // Waits with >= and then compares exactly: a report too many fails on the next line
            // with its count instead of running into the timeout.
            QTRY_VERIFY(spy.count() >= send);
            QCOMPARE(spy.count(), send); // no second report of an earlier send
            QCOMPARE(reportThread, QThread::currentThread());
            QVERIFY(parseThread.load() && parseThread.load() != QThread::currentThread());
        }
        // The first send's result is read after two more sends, so a reported result must not be
        // overwritten when the request is used again.
        QCOMPARE(spy.at(0).at(0).value<HttpResult>().parser->first().value("id").toInt(), 1);
    }

    // The owner is deleted while the reply is being parsed: nobody hears of
    // it, and the result and its parser are released.
    void deletedOwnerHearsNothingAndNothingStays()
    {
        QSemaphore gate;
        // Set before the send, so the parse finds the gate closed.
        parseGate = &gate;
        parsersGone = 0;
        parseThread = nullptr;
        auto *owner = new QObject;
        // A child of owner, so deleting owner deletes the request with it.
        auto *request = new WatchedRequest(owner);
        bool reported = false;
        connect(request, &HttpRequest::finished, this, [&reported] { reported = true; });
        server->armFault(QStringLiteral("users/me"), 200, 1, { { "body", QVariantMap { { "id", 1 } } } });
        request->get(QStringLiteral("users/me"));
        QTRY_VERIFY(parseThread.load() != nullptr); // the parse is running
        delete owner;
        gate.release();
        parseGate = nullptr;
        // Polled because the parse has yet to finish on its own thread and the result's deletion
        // needs the event loop to run.
        QTRY_COMPARE(parsersGone.load(), 1);
        QVERIFY(!reported);
    }

    void deletedWhileTheReplyRunsLeavesNoReply()
    {
        QNetworkAccessManager *rest = HttpManager::instance()->getRestManager();
        // Replies are children of their manager, so this counts the ones still alive. Replies for
        // "server-events" are left out, as such a connection would upset the expected 1 and 0.
        const auto running = [rest] {
            int count = 0;
            for (QNetworkReply *reply : rest->findChildren<QNetworkReply *>()) {
                if (!reply->url().path().endsWith(QLatin1String("server-events")))
                    ++count;
            }
            return count;
        };
        // Keeps the answer back long enough for the request to be deleted while its reply is open.
        server->armDelay(QStringLiteral("orders/slow"), 300);
        auto *request = new HttpRequest;
        request->get(QStringLiteral("orders/slow"));
        QCOMPARE(running(), 1);
        delete request;
        // Polled because the reply may go only once events have run.
        QTRY_COMPARE(running(), 0);
    }

    // An answer runs under the origin its send was made under, and so does
    // the answer of a request sent from it; a held origin reaches a send made
    // outside any scope. Each origin's sends are counted until they answer,
    // or their request is gone.
    void originFollowsTheChainOfAnswers()
    {
        // Only the addresses matter: they give two distinct origins, neither of them 0, which
        // stands for no origin.
        static const char loadMark = 0, heldMark = 0;
        const quintptr load = quintptr(&loadMark), held = quintptr(&heldMark);
        // One answer for each of the two chained requests.
        server->armFault(QStringLiteral("users/me"), 200, 2, { { "body", QVariantMap { { "id", 1 } } } });
        HttpRequest first, second;
        quintptr firstAnswer = 0, secondAnswer = 0;
        connect(&first, &HttpRequest::finished, this, [&](const HttpResult &) {
            firstAnswer = HttpOrigin::current();
            // Sent from inside the first answer's handler without a scope of its own, so it can
            // get its origin only from the answer being handled.
            second.get(QStringLiteral("users/me"));
        });
        connect(&second, &HttpRequest::finished, this,
            [&](const HttpResult &) { secondAnswer = HttpOrigin::current(); });
        {
            // The scope closes before any answer can arrive, so the request must carry the origin
            // itself from the moment of sending.
            const HttpOrigin::Scope scope(load);
            first.get(QStringLiteral("users/me"));
        }
        QCOMPARE(HttpOrigin::current(), quintptr(0));
        QCOMPARE(HttpOrigin::inFlight(load), 1);
        // Stays 0 until the second answer arrives under some origin; an answer without one would
        // let this time out.
        QTRY_VERIFY(secondAnswer != 0);
        QCOMPARE(firstAnswer, load);
        QCOMPARE(secondAnswer, load);
        QCOMPARE(HttpOrigin::inFlight(load), 0);

        server->armDelay(QStringLiteral("orders/slow"), 300);
        HttpOrigin::hold(held);
        auto *gone = new HttpRequest;
        gone->get(QStringLiteral("orders/slow"));
        // Released right after the send: the hold matters only at that moment, and the request
        // still counts under it.
        HttpOrigin::release(held);
        QCOMPARE(HttpOrigin::inFlight(held), 1);
        delete gone;
        // Compared without running the event loop, so deleting the request must lower the count at
        // once.
        QCOMPARE(HttpOrigin::inFlight(held), 0);
        // Nothing held: a send outside any scope has no origin.
        HttpRequest plain;
        QSignalSpy answered(&plain, &HttpRequest::finished);
        // Starts as a non-zero origin, so the 0 expected below can only come from the handler.
        quintptr plainAnswer = load;
        connect(&plain, &HttpRequest::finished, this,
            [&](const HttpResult &) { plainAnswer = HttpOrigin::current(); });
        plain.get(QStringLiteral("server-events-not-here"));
        // The spy is connected before the lambda, but wait() returns only after the whole emission
        // is over, so plainAnswer is set by then.
        QVERIFY(answered.wait(10000));
        QCOMPARE(plainAnswer, quintptr(0));
    }

    void autoDeleteAfterTheReport()
    {
        auto *request = new HttpRequest;
        // The request deletes itself after reporting, so the test neither deletes it nor touches
        // the pointer once it has waited.
        request->setAutoDelete(true);
        QSignalSpy finished(request, &HttpRequest::finished);
        QSignalSpy destroyed(request, &QObject::destroyed);
        request->get(QStringLiteral("orders/2"));
        QVERIFY(destroyed.wait());
        // The spy keeps what it recorded after its sender is gone, so the count can still be read
        // and shows that the report came before the end.
        QCOMPARE(finished.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestHttpRequest)
#include "tst_httprequest.moc"
