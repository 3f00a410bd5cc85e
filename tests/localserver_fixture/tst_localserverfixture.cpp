/*
 * Drives one running LocalServer from two sides: as a client, through requests built by post() and
 * get(), and through the server's hook methods, which arm faults, push events, move the clock or
 * read the log. The tests compare what the client got with what the hooks report. They share the
 * server, the network manager and the admin token, and QtTest runs them in declaration order, so a
 * test that changes the log, the clock or the token affects those after it. main() can also give
 * the program a second role, in which it just holds a server until killed.
 */
#include "common/LocalServer.h"
#include "common/TestEnvironment.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>

#include <sys/prctl.h>
#include <sys/wait.h>

// The fixture every service test uses: it starts the real server, its hook
// calls reach it while the test's own requests are pending, and the request
// log shows what a client sent.
class TestLocalServerFixture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void signInShowsInRequestLog();
    void faultsReachTheClient_data();
    void faultsReachTheClient();
    void pushedEventArrivesOnOpenStream();
    void twoFactorCodeAndClock();
    void hookFailureIsReported();
    void storedRecordsAndTheirEvents();
    void serverEndsWithAKilledProgram_data();
    void serverEndsWithAKilledProgram();

private:
    // The caller owns the reply. An empty tenant sends neither the token nor the tenant header,
    // which is what a sign-in needs.
    QNetworkReply *post(const QString &path, const QVariantMap &body, const QByteArray &tenant = {});
    QNetworkReply *get(const QString &path, const QByteArray &tenant = {});
    // Reads the body to its end, so it gives the content once per reply; a body that is not a JSON
    // object gives an empty map.
    static QVariantMap json(QNetworkReply *reply);
    QString signIn(const char *email); // the access token

    // Members are destroyed in reverse order, so the network manager goes before the server, and
    // the server before its environment.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<LocalServer> m_server;
    QNetworkAccessManager m_network;
    QString m_token;
};

QNetworkReply *TestLocalServerFixture::post(
    const QString &path, const QVariantMap &body, const QByteArray &tenant)
{
    QNetworkRequest request(QUrl(m_server->hostUrl() + QStringLiteral("/api/app/") + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // Redirects are left to the test: if Qt followed the 302 of faultsReachTheClient(), its status
    // and Location header could not be compared.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!tenant.isEmpty()) {
        request.setRawHeader("Authorization", "Bearer " + m_token.toUtf8());
        request.setRawHeader("X-Tenant-ID", tenant);
    }
    return m_network.post(
        request, QJsonDocument(QJsonObject::fromVariantMap(body)).toJson(QJsonDocument::Compact));
}

QNetworkReply *TestLocalServerFixture::get(const QString &path, const QByteArray &tenant)
{
    QNetworkRequest request(QUrl(m_server->hostUrl() + QStringLiteral("/api/app/") + path));
    request.setRawHeader("Authorization", "Bearer " + m_token.toUtf8());
    request.setRawHeader("X-Tenant-ID", tenant);
    return m_network.get(request);
}

QVariantMap TestLocalServerFixture::json(QNetworkReply *reply)
{
    return QJsonDocument::fromJson(reply->readAll()).object().toVariantMap();
}

// Posts a login, waits up to ten seconds and takes token.accessToken out of the answer. QVERIFY
// does not fit a function that returns a value, so a timeout or an answer without a token gives an
// empty string for the caller to check.
QString TestLocalServerFixture::signIn(const char *email)
{
    std::unique_ptr<QNetworkReply> reply(post(QStringLiteral("auth/login"),
        { { "login", QString::fromLatin1(email) }, { "password", DemoAccounts::password } }));
    // Making the spy after sending loses nothing, since the reply reports its end from the event
    // loop, which runs in wait().
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    if (!finished.wait(10000))
        return {};
    return json(reply.get()).value("token").toMap().value("accessToken").toString();
}

void TestLocalServerFixture::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    // The short interval lets pushedEventArrivesOnOpenStream() see a keep-alive comment well
    // within its ten seconds.
    m_server = std::make_unique<LocalServer>(
        QStringList { QStringLiteral("--keep-alive-ms"), QStringLiteral("100") });
    QVERIFY2(m_server->isRunning(), qPrintable(m_server->lastError()));
    QVERIFY(m_server->hostUrl().startsWith(QStringLiteral("http://127.0.0.1:")));
    m_token = signIn(DemoAccounts::admin);
    QVERIFY(!m_token.isEmpty());
}

void TestLocalServerFixture::signInShowsInRequestLog()
{
    // initTestCase() has already signed in, so without this the log would hold more than the one
    // login expected below.
    QVERIFY(m_server->clearRequestLog());
    const QString token = signIn(DemoAccounts::coordinator);
    QVERIFY(!token.isEmpty());

    // Takes the matching entries out of the log, which is why requestLog() is empty further down.
    const QVariantList log = m_server->takeRequestLog(QStringLiteral("auth/login"));
    QCOMPARE(log.size(), 1);
    const QVariantMap entry = log.first().toMap();
    QCOMPARE(entry.value("method").toString(), QStringLiteral("POST"));
    QCOMPARE(entry.value("path").toString(), QStringLiteral("/api/app/auth/login"));
    QCOMPARE(entry.value("status").toInt(), 200);
    const QVariantMap body = entry.value("body").toMap();
    QCOMPARE(body.value("login").toString(), QString::fromLatin1(DemoAccounts::coordinator));
    // The password never shows, only its fingerprint.
    QCOMPARE(body.value("password").toString(),
        QStringLiteral("fingerprint:")
            + LocalServer::fingerprint(QString::fromLatin1(DemoAccounts::password)));
    QVERIFY(m_server->requestLog().isEmpty());

    // A request with a token shows the token's fingerprint.
    std::unique_ptr<QNetworkReply> reply(get(QStringLiteral("no-such-path"), DemoAccounts::northwind));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    QVERIFY(finished.wait());
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
    // value(0) of an empty list gives an empty map, so a request that was not logged fails the
    // comparisons instead of crashing in first().
    const QVariantMap logged = m_server->takeRequestLog().value(0).toMap();
    QCOMPARE(logged.value("tokenFingerprint").toString(), LocalServer::fingerprint(m_token));
    QCOMPARE(logged.value("headers").toMap().value("X-Tenant-ID").toString(),
        QString::fromLatin1(DemoAccounts::northwind));
}

void TestLocalServerFixture::faultsReachTheClient_data()
{
    // count is the number of requests the fault is armed for; an expectedStatus of 0 means a reply
    // without any HTTP status.
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("count");
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<int>("expectedStatus");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("headerValue");
    QTest::addColumn<int>("networkError");

    QTest::newRow("503 with Retry-After")
        << 503 << 1 << QVariantMap { { "retryAfter", 7 } } << 503 << QByteArray("Retry-After")
        << QByteArray("7") << int(QNetworkReply::ServiceUnavailableError);
    // Qt has no error code of its own for 429, so it reports the general content error.
    QTest::newRow("429 with a date") << 429 << 1
                                     << QVariantMap { { "retryAfter", "Wed, 21 Oct 2037 07:28:00 GMT" } }
                                     << 429 << QByteArray("Retry-After")
                                     << QByteArray("Wed, 21 Oct 2037 07:28:00 GMT")
                                     << int(QNetworkReply::UnknownContentError);
    // A redirect that is not followed counts as a normal reply, hence NoError.
    QTest::newRow("302 with Location")
        << 302 << 1 << QVariantMap { { "location", "/api/app/elsewhere" } } << 302 << QByteArray("Location")
        << QByteArray("/api/app/elsewhere") << int(QNetworkReply::NoError);
    // Qt sends a request again once when a reused connection closes unanswered.
    QTest::newRow("dropped connection") << 0 << 2 << QVariantMap { { "drop", true } } << 0 << QByteArray()
                                        << QByteArray() << int(QNetworkReply::RemoteHostClosedError);
    // With a delay alone the server still gives its own answer: after 50 ms it refuses the empty
    // body with 400, which Qt reports as ProtocolInvalidOperationError.
    QTest::newRow("delay only") << 0 << 1 << QVariantMap { { "delayMs", 50 } } << 400 << QByteArray()
                                << QByteArray() << int(QNetworkReply::ProtocolInvalidOperationError);
}

void TestLocalServerFixture::faultsReachTheClient()
{
    QFETCH(int, status);
    QFETCH(int, count);
    QFETCH(QVariantMap, options);
    QFETCH(int, expectedStatus);
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, headerValue);
    QFETCH(int, networkError);

    QVERIFY(m_server->armFault(QStringLiteral("auth/login"), status, count, options) > 0);
    std::unique_ptr<QNetworkReply> reply(post(QStringLiteral("auth/login"), {}));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    QVERIFY(finished.wait(10000));
    // A dropped connection leaves no status attribute, and toInt() of the invalid QVariant gives
    // the 0 its row expects.
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), expectedStatus);
    QCOMPARE(int(reply->error()), networkError);
    if (!header.isEmpty())
        QCOMPARE(reply->rawHeader(header), headerValue);

    // Without the fault the server answers the empty body as a bad request.
    QVERIFY(m_server->clearFaults());
    std::unique_ptr<QNetworkReply> plain(post(QStringLiteral("auth/login"), {}));
    QSignalSpy plainFinished(plain.get(), &QNetworkReply::finished);
    QVERIFY(plainFinished.wait(10000));
    QCOMPARE(plain->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 400);
}

void TestLocalServerFixture::pushedEventArrivesOnOpenStream()
{
    // An event stream stays open, so its text is gathered from readyRead rather than read after
    // finished.
    std::unique_ptr<QNetworkReply> stream(get(QStringLiteral("server-events"), DemoAccounts::northwind));
    QByteArray received;
    connect(stream.get(), &QNetworkReply::readyRead, this, [&] { received += stream->readAll(); });
    // Nothing is pushed until the opening comment has come, so the stream is known to be
    // connected.
    QTRY_VERIFY_WITH_TIMEOUT(received.contains(": connected"), 10000);
    QCOMPARE(stream->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);

    // Another tenant's event never reaches this stream; this tenant's does.
    QVERIFY(m_server->pushEvent(QString::fromLatin1(DemoAccounts::blueCanyon), 1100, { { "id", "9" } }) > 0);
    // Pushed after the other tenant's event, so that once this one has arrived, a stray id 9 has
    // had its chance to show.
    const qint64 id = m_server->pushEvent(QString::fromLatin1(DemoAccounts::northwind), 1100,
        { { "id", "7" }, { "message", "Load 7 delivered" } });
    QVERIFY(id > 0);
    // If the hook returned 42, the stream must contain "id: 42", a line break and "data: ".
    const QByteArray expected = "id: " + QByteArray::number(id) + "\ndata: ";
    QTRY_VERIFY_WITH_TIMEOUT(received.contains(expected), 10000);
    QVERIFY(received.contains("\"message\":\"Load 7 delivered\""));
    QVERIFY(!received.contains("\"id\":\"9\""));
    // Quiet time brings keep-alive comments.
    QTRY_VERIFY_WITH_TIMEOUT(received.contains("\n:\n\n"), 10000);
    stream->abort();
}

void TestLocalServerFixture::twoFactorCodeAndClock()
{
    const QString email = QString::fromLatin1(DemoAccounts::twoFactor);
    // For this account the password alone is not enough: the first login is answered with
    // verificationRequired, and the second repeats it with the code read through the hook.
    std::unique_ptr<QNetworkReply> first(
        post(QStringLiteral("auth/login"), { { "login", email }, { "password", DemoAccounts::password } }));
    QSignalSpy firstDone(first.get(), &QNetworkReply::finished);
    QVERIFY(firstDone.wait(10000));
    QCOMPARE(json(first.get()).value("verificationRequired").toBool(), true);

    const QString code = m_server->twoFactorCode(email);
    QCOMPARE(code.size(), 6);
    std::unique_ptr<QNetworkReply> second(post(QStringLiteral("auth/login"),
        { { "login", email }, { "password", DemoAccounts::password }, { "verificationCode", code } }));
    QSignalSpy secondDone(second.get(), &QNetworkReply::finished);
    QVERIFY(secondDone.wait(10000));
    const QVariantMap token = json(second.get()).value("token").toMap();
    QVERIFY(!token.value("accessToken").toString().isEmpty());

    // Past the token's lifetime the same token is refused.
    const QString saved = m_token;
    // get() reads its token from m_token, so the new one takes its place until the refusal has
    // been checked.
    m_token = token.value("accessToken").toString();
    // Goes one past the lifetime: an expiresIn of 3600 moves the clock by 3601. It is not turned
    // back, so the later tests run at the later time.
    QVERIFY(m_server->advanceClock(token.value("expiresIn").toLongLong() + 1) > 0);
    std::unique_ptr<QNetworkReply> late(get(QStringLiteral("server-events"), DemoAccounts::northwind));
    QSignalSpy lateDone(late.get(), &QNetworkReply::finished);
    QVERIFY(lateDone.wait(10000));
    QCOMPARE(late->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 401);
    m_token = saved;
}

void TestLocalServerFixture::hookFailureIsReported()
{
    // Has to be announced before the call that causes it; the test also fails if the warning does
    // not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("LocalServer:.*404")));
    QVERIFY(m_server->lastCode(QStringLiteral("nobody@example.com")).isEmpty());
    QVERIFY(m_server->lastError().contains(QStringLiteral("404")));
}

void TestLocalServerFixture::storedRecordsAndTheirEvents()
{
    const QVariantList added = m_server->addRecords(QStringLiteral("northwind"), QStringLiteral("customers"),
        QVariantList { QVariantMap { { QStringLiteral("name"), QStringLiteral("Fixture Freight") } } });
    QCOMPARE(added.size(), 1);
    const qint64 id = added.first().toMap().value(QStringLiteral("id")).toLongLong();
    QCOMPARE(m_server->record(QStringLiteral("northwind"), QStringLiteral("customers"), id)
                 .value(QStringLiteral("name"))
                 .toString(),
        QStringLiteral("Fixture Freight"));
    // The same id under the other tenant finds nothing, as a record belongs to one tenant.
    QVERIFY(m_server->record(QStringLiteral("bluecanyon"), QStringLiteral("customers"), id).isEmpty());

    // twoFactorCodeAndClock() moved the server's clock on, so the token from initTestCase() may
    // have run out.
    m_token = signIn(DemoAccounts::admin);
    m_server->clearRequestLog();
    // Serves as a marker: events() is asked for what came after its id, so the one event found is
    // that of the new highlight.
    const qint64 before = m_server->pushEvent(QStringLiteral("northwind"), 1, {});
    std::unique_ptr<QNetworkReply> reply(post(QStringLiteral("highlights"),
        { { QStringLiteral("name"), QStringLiteral("TruckQiDays") } }, "northwind"));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    QVERIFY(finished.wait());
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 201);
    QCOMPARE(m_server->requestCount(QStringLiteral("highlights"), QStringLiteral("POST")), 1);
    const QVariantList events = m_server->events(QStringLiteral("northwind"), before, 5000);
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first().toMap().value(QStringLiteral("action")).toInt(), 1002);
}

void TestLocalServerFixture::serverEndsWithAKilledProgram_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("killed") << int(SIGKILL);
    QTest::newRow("aborted") << int(SIGABRT);
    QTest::newRow("segmentation fault") << int(SIGSEGV);
}

// A program holding a fixture ends without running its destructor: its
// server must not outlive it. This program runs itself as that program
// ("--hold-server"), and takes in the orphaned server as its subreaper, so
// it can see the server end.
void TestLocalServerFixture::serverEndsWithAKilledProgram()
{
    QFETCH(int, signal);
    // Has to be in force before the holder dies, because the orphaned server is handed to a new
    // parent at that moment.
    QVERIFY(::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0);
    // A killed server leaves its scratch folder: it goes with this one.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), scratch.path());
    QProcess holder;
    holder.setProcessEnvironment(environment);
    // Only stderr is passed through; stdout stays readable here, as it carries the pid and port.
    holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    holder.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--hold-server") });
    QVERIFY(holder.waitForStarted());
    // Also ends when the holder has stopped, so a server that fails to start is noticed early; the
    // empty line then splits into one part instead of two.
    QTRY_VERIFY_WITH_TIMEOUT(holder.canReadLine() || holder.state() != QProcess::Running, 60000);
    const QList<QByteArray> line = holder.readLine().trimmed().split(' ');
    QCOMPARE(line.size(), 2);
    // For "4711 40123" the pid is 4711 and the port 40123. The pid must be above zero, since
    // kill() takes other values as process groups.
    const pid_t server = pid_t(line[0].toLongLong());
    const int port = line[1].toInt();
    QVERIFY(server > 0 && port > 0);

    ::kill(pid_t(holder.processId()), signal);
    QVERIFY(holder.waitForFinished(10000));
    QCOMPARE(holder.exitStatus(), QProcess::CrashExit);

    // Gone: reaped here, or by whoever took it in first.
    const auto gone = [server] {
        int status = 0;
        // An ended server stays a zombie, which kill(server, 0) still finds, until its parent
        // reaps it; waitpid() does that if this process is the parent. If another process reaped
        // it, waitpid() fails and ESRCH tells that it is gone. WNOHANG keeps each poll from
        // blocking.
        return ::waitpid(server, &status, WNOHANG) == server || (::kill(server, 0) != 0 && errno == ESRCH);
    };
    if (!QTest::qWaitFor(gone, 10000)) { // do not leave it behind
        ::kill(server, SIGKILL);
        QFAIL("the server outlived the program that held it");
    }
}

// "--hold-server": starts a fixture, prints "<server pid> <port>" and waits
// to be killed.
static int holdServer()
{
    LocalServer server;
    if (!server.isRunning())
        return 1;
    std::printf("%lld %d\n", static_cast<long long>(server.processId()), server.port());
    // stdout is a pipe here and so fully buffered; without the flush the line would stay in this
    // process while the test waits for it.
    std::fflush(stdout);
    for (;;)
        ::pause();
}

int main(int argc, char **argv)
{
    // Decided before qExec() reads the arguments, as it would reject an option it does not know.
    if (argc == 2 && qstrcmp(argv[1], "--hold-server") == 0) {
        QCoreApplication app(argc, argv);
        return holdServer();
    }
    QCoreApplication app(argc, argv);
    // Made after the application object, which its network manager needs, and destroyed before it.
    TestLocalServerFixture test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_localserverfixture.moc"
