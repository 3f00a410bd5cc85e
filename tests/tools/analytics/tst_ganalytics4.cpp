/*
 * Checks GAnalytics4 at two depths: the JSON and the request it builds in memory, and the posts
 * that reach a LocalServer over HTTP. A posting case points FERROW_ANALYTICS_HOST at that server,
 * builds a client, sends, waits for the finished signal and then reads the "collect" sink. The
 * variable belongs to the whole process, so the cases that send set it before they build the
 * client instead of relying on what an earlier case left. The sinks are emptied before every case
 * and data row, which lets a case demand exactly one post.
 */
#include "common/LocalServer.h"
#include "common/TestEnvironment.h"
#include "tools/analytics/GAnalytics4.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>
#include <QUuid>

#include <memory>

class TestGAnalytics4 : public QObject
{
    Q_OBJECT

private:
    // Declared before the server, so it is destroyed after it: members go in reverse order of
    // declaration.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<LocalServer> server;

    // The last two arguments come back in the posted body joined as "northwind:42". The host is no
    // argument but comes from the environment, so a case sets the variable before it calls this.
    // The secret is a parameter so that a case can leave it empty.
    std::unique_ptr<GAnalytics4> client(const QString &secret = QStringLiteral("s3cret"))
    {
        return std::make_unique<GAnalytics4>(
            QStringLiteral("G-TEST"), secret, QStringLiteral("northwind"), QStringLiteral("42"));
    }

    // The one post the sink received, after the client reported it finished.
    QVariantMap onlyPost()
    {
        const QVariantList posts = server->sinkEntries(QStringLiteral("collect"));
        // With no post or several, the result is an empty map: the caller's comparisons then fail
        // instead of reading an arbitrary post, and the logged count tells which of the two
        // happened.
        if (posts.size() != 1)
            qWarning() << "posts received:" << posts.size();
        return posts.size() == 1 ? posts.first().toMap() : QVariantMap();
    }

    // A missing key or an empty list yields an invalid value at that step and an empty map at the
    // end, so a malformed post fails a comparison and does not crash the run.
    static QVariantMap firstEvent(const QVariantMap &post)
    {
        return post.value(QStringLiteral("body"))
            .toMap()
            .value(QStringLiteral("events"))
            .toList()
            .value(0)
            .toMap();
    }

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        // A QSettings made without arguments finds its store by these two names, so they are set
        // before the first client id is read or written.
        QCoreApplication::setOrganizationName(QStringLiteral("Talvian Logistics"));
        QCoreApplication::setApplicationName(QStringLiteral("Ferrow One"));
        qputenv("FERROW_ANALYTICS_HOST", "collect.example.com");
        server = std::make_unique<LocalServer>();
        // A failure here makes Qt Test skip all the cases, which could not post anything without
        // the server.
        QVERIFY2(server->isRunning(), qPrintable(server->lastError()));
    }

    // Qt Test calls this before each test function and again before each data row, so a row does
    // not see the posts of the row before it.
    void init() { server->clearSinks(); }

    void theClientIdIsKeptInThePlatformSettings()
    {
        const QString first = GAnalytics4::getClientId();
        // fromString accepts the text with or without braces and gives a null id for anything
        // else. It therefore proves the format but not the spelling, which the next two checks
        // settle.
        QVERIFY(!QUuid::fromString(first).isNull());
        QVERIFY(!first.startsWith(QLatin1Char('{')));
        // 32 hexadecimal digits and 4 hyphens; with braces it would be 38.
        QCOMPARE(first.size(), 36);
        QCOMPARE(GAnalytics4::getClientId(), first);

        // What the next run reads: the settings file itself.
        QSettings().sync();
        // The format, scope and names repeat what a default QSettings uses after initTestCase, so
        // this object opens the same store by a separate route.
        QSettings stored(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Talvian Logistics"),
            QStringLiteral("Ferrow One"));
        QCOMPARE(stored.value(QStringLiteral("GAnalytics4-cid")).toString(), first);
        // An instance made with unrelated ids and names reports the same client id: it belongs to
        // the installation, not to the constructor arguments.
        QCOMPARE(
            GAnalytics4(QStringLiteral("G-1"), QStringLiteral("s"), QStringLiteral("T"), QStringLiteral("42"))
                .clientId(),
            first);
    }

    void mainObjectNamesClientUserAndTime()
    {
        // A company zone far from the computer's must not move the instant.
        qputenv("TZ", "Pacific/Kiritimati");
        // Milliseconds times 1000 give microseconds: 1700000000123 becomes 1700000000123000. Both
        // bounds are whole milliseconds, so the range check holds for a stamp built the same way.
        // The zone set above is 14 hours ahead of UTC; a stamp made from local time taken as UTC
        // would be off by 50400000000 and fall outside.
        const qint64 before = QDateTime::currentMSecsSinceEpoch() * 1000;
        GAnalytics4 client(QStringLiteral("G-1"), QStringLiteral("secret"), QStringLiteral("Acme Freight"),
            QStringLiteral("42"));
        const QJsonObject object = client.mainObject();
        const qint64 after = QDateTime::currentMSecsSinceEpoch() * 1000;
        // Removed before the checks, because a failing QCOMPARE returns at once and would leave
        // the zone set for the later cases.
        qunsetenv("TZ");

        QCOMPARE(object.value(QStringLiteral("client_id")).toString(), GAnalytics4::getClientId());
        QCOMPARE(object.value(QStringLiteral("user_id")).toString(), QStringLiteral("Acme Freight:42"));
        // toInteger reads 64 bits. Microseconds since 1970 are around 10 to the power of 15, far
        // beyond what toInt can hold.
        const qint64 stamp = object.value(QStringLiteral("timestamp_micros")).toInteger();
        QVERIFY(stamp >= before && stamp <= after);
        // Exactly the three values above, so a key added to the common part of the body has to be
        // added here too.
        QCOMPARE(object.size(), 3);
    }

    void eventParameters_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("itemId");
        QTest::addColumn<quint32>("engagement");
        QTest::addColumn<QByteArray>("json");
        // Null texts leave no key behind, while the time is written in any case, and as a string.
        QTest::newRow("nothing but the time") << QString() << QString() << QString() << 1500u
                                              << QByteArray(R"({"engagement_time_msec":"1500"})");
        // Zero is a value like any other: it is written as "0" and not dropped the way an empty
        // text is.
        QTest::newRow("zero time as text")
            << "Drivers" << QString() << QString() << 0u
            << QByteArray(R"({"engagement_time_msec":"0","page_title":"Drivers"})");
        // The expected keys stand in alphabetical order, the order in which QJsonObject keeps and
        // writes them. The referrer and the session have no column; the test fills them in for
        // this row.
        QTest::newRow("all") << "Order"
                             << "https://h/order"
                             << "17" << 20u
                             << QByteArray(
                                    R"({"engagement_time_msec":"20","event_item_id":"17",)"
                                    R"("page_location":"https://h/order","page_referrer":"https://h/main",)"
                                    R"("page_title":"Order","session_id":"s-1"})");
    }

    void eventParameters()
    {
        QFETCH(QString, title);
        QFETCH(QString, location);
        QFETCH(QString, itemId);
        QFETCH(quint32, engagement);
        QFETCH(QByteArray, json);
        GAnalytics4::Params params;
        params.pageTitle = title;
        params.pageLocation = location;
        params.eventItemId = itemId;
        params.engagementTimeMsec = engagement;
        // Only the "all" row has an item id, so it alone gets these two values. The other rows
        // show that the keys are left out when the values are empty.
        if (!itemId.isEmpty()) {
            params.pageReferrer = QStringLiteral("https://h/main");
            params.sessionId = QStringLiteral("s-1");
        }
        // The engagement time does not count: the first row carries 1500 and is still empty.
        QCOMPARE(params.isEmpty(), title.isEmpty() && location.isEmpty() && itemId.isEmpty());
        GAnalytics4 client(
            QStringLiteral("G-1"), QStringLiteral("secret"), QStringLiteral("T"), QStringLiteral("1"));
        // Comparing the compact text instead of single values also catches a number written
        // without quotes and a key that should not be there.
        QCOMPARE(QJsonDocument(client.paramsToObject(params)).toJson(QJsonDocument::Compact), json);
    }

    void eventsArePostedToTheCollectionEndpoint_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("name");
        // The first column selects the send method, the second is the event name expected in the
        // sink. For "custom" the name is passed in as well; in the other rows the client has to
        // supply it.
        QTest::newRow("page view") << "screen"
                                   << "page_view";
        QTest::newRow("record created") << "create"
                                        << "item_create";
        QTest::newRow("record changed") << "update"
                                        << "item_edit";
        QTest::newRow("record deleted") << "delete"
                                        << "item_delete";
        QTest::newRow("named event") << "custom"
                                     << "report_calculate";
    }

    void eventsArePostedToTheCollectionEndpoint()
    {
        QFETCH(QString, event);
        QFETCH(QString, name);
        qputenv("FERROW_ANALYTICS_HOST", server->hostUrl().toUtf8());
        auto analytics = client();
        // The spy is connected before the send, so that no emission can be missed.
        QSignalSpy finished(analytics.get(), &GAnalytics4::finished);
        GAnalytics4::Params params;
        params.pageTitle = QStringLiteral("Drivers");
        params.sessionId = QStringLiteral("session-1");
        params.engagementTimeMsec = 250;
        if (event == QLatin1String("screen"))
            analytics->sendScreenView(params);
        else if (event == QLatin1String("create"))
            analytics->sendCreateItem(params);
        else if (event == QLatin1String("update"))
            analytics->sendUpdateItem(params);
        else if (event == QLatin1String("delete"))
            analytics->sendDeleteItem(params);
        else
            analytics->sendCustomItem(params, name);
        // No event loop has run since the send, so the reply cannot have been handled yet and the
        // post still counts as under way.
        QCOMPARE(analytics->postsUnderWay(), 1);
        // wait() runs the event loop, which lets the post go out and its reply come in, for five
        // seconds at most.
        QVERIFY(finished.wait());
        QCOMPARE(finished.size(), 1);
        QCOMPARE(analytics->postsUnderWay(), 0);

        const QVariantMap post = onlyPost();
        QCOMPARE(post.value(QStringLiteral("contentType")).toString(), QStringLiteral("application/json"));
        const QVariantMap query = post.value(QStringLiteral("query")).toMap();
        QCOMPARE(query.value(QStringLiteral("measurement_id")).toString(), QStringLiteral("G-TEST"));
        // The sink holds a fingerprint in place of the secret, so the expected value is computed
        // with the server's own function.
        QCOMPARE(query.value(QStringLiteral("api_secret")).toString(),
            QStringLiteral("fingerprint:") + LocalServer::fingerprint(QStringLiteral("s3cret")));
        const QVariantMap body = post.value(QStringLiteral("body")).toMap();
        QCOMPARE(body.value(QStringLiteral("user_id")).toString(), QStringLiteral("northwind:42"));
        QCOMPARE(body.value(QStringLiteral("client_id")).toString(), GAnalytics4::getClientId());
        // User properties belong to the login event and must not travel with the others.
        QVERIFY(!body.contains(QStringLiteral("user_properties")));
        const QVariantList events = body.value(QStringLiteral("events")).toList();
        QCOMPARE(events.size(), 1);
        const QVariantMap sent = events.first().toMap();
        QCOMPARE(sent.value(QStringLiteral("name")).toString(), name);
        const QVariantMap sentParams = sent.value(QStringLiteral("params")).toMap();
        QCOMPARE(sentParams.value(QStringLiteral("page_title")).toString(), QStringLiteral("Drivers"));
        QCOMPARE(sentParams.value(QStringLiteral("session_id")).toString(), QStringLiteral("session-1"));
        // The type is checked apart from the value, because toString would turn a number 250 into
        // the same "250".
        QCOMPARE(sentParams.value(QStringLiteral("engagement_time_msec")).typeId(), QMetaType::QString);
        QCOMPARE(sentParams.value(QStringLiteral("engagement_time_msec")).toString(), QStringLiteral("250"));
    }

    void signInCarriesTheUserProperties()
    {
        qputenv("FERROW_ANALYTICS_HOST", server->hostUrl().toUtf8());
        auto analytics = client();
        QSignalSpy finished(analytics.get(), &GAnalytics4::finished);
        analytics->sendLogin(QStringLiteral("Dispatcher"), QStringLiteral("session-2"), 1234);
        QVERIFY(finished.wait());

        const QVariantMap post = onlyPost();
        const QVariantMap event = firstEvent(post);
        QCOMPARE(event.value(QStringLiteral("name")).toString(), QStringLiteral("login"));
        const QVariantMap params = event.value(QStringLiteral("params")).toMap();
        // Unlike the engagement time, the load time goes out as a number. The type needs its own
        // check, since toInt would also accept the text "1234".
        QVERIFY(params.value(QStringLiteral("load_time")).typeId() != QMetaType::QString);
        QCOMPARE(params.value(QStringLiteral("load_time")).toInt(), 1234);
        QCOMPARE(params.value(QStringLiteral("session_id")).toString(), QStringLiteral("session-2"));
        // Nothing but the load time and the session: a login event carries neither page texts nor
        // an engagement time.
        QCOMPARE(params.size(), 2);
        const QVariantMap properties
            = post.value(QStringLiteral("body")).toMap().value(QStringLiteral("user_properties")).toMap();
        // Each property is wrapped in an object with a "value" key, hence the second lookup.
        QCOMPARE(
            properties.value(QStringLiteral("user_type")).toMap().value(QStringLiteral("value")).toString(),
            QStringLiteral("Dispatcher"));
        QCOMPARE(
            properties.value(QStringLiteral("tenant_name")).toMap().value(QStringLiteral("value")).toString(),
            QStringLiteral("northwind"));
    }

    void anEventWithoutTextsHasOnlyItsName()
    {
        qputenv("FERROW_ANALYTICS_HOST", server->hostUrl().toUtf8());
        auto analytics = client();
        QSignalSpy finished(analytics.get(), &GAnalytics4::finished);
        GAnalytics4::Params params;
        // Set on purpose: paramsToObject would write this time, but an event whose parameters
        // count as empty is sent without them.
        params.engagementTimeMsec = 900;
        analytics->sendCustomItem(params, QStringLiteral("check_updates"));
        QVERIFY(finished.wait());
        const QVariantMap event = firstEvent(onlyPost());
        // Comparing the whole map means that even an empty "params" key would fail.
        QCOMPARE(event, QVariantMap({ { QStringLiteral("name"), QStringLiteral("check_updates") } }));
    }

    // Without a secret or a host nothing leaves the program and nothing is
    // raised; the post made after them is the only one the sink sees.
    void nothingIsSentWithoutSecretOrHost()
    {
        GAnalytics4::Params params;
        params.pageTitle = QStringLiteral("Drivers");

        // The host is valid here, so the missing secret or measurement id is the sole reason for
        // silence.
        qputenv("FERROW_ANALYTICS_HOST", server->hostUrl().toUtf8());
        auto withoutSecret = client(QString());
        QSignalSpy silent(withoutSecret.get(), &GAnalytics4::finished);
        withoutSecret->sendScreenView(params);
        withoutSecret->sendLogin(QStringLiteral("Dispatcher"), QStringLiteral("s"), 1);
        // It has no spy of its own. A post from it would be a second entry in the sink, for which
        // onlyPost returns an empty map, and the name check below would fail.
        auto withoutId = std::make_unique<GAnalytics4>(
            QString(), QStringLiteral("s3cret"), QStringLiteral("t"), QStringLiteral("1"));
        withoutId->sendScreenView(params);

        qunsetenv("FERROW_ANALYTICS_HOST");
        auto withoutHost = client();
        QSignalSpy hostless(withoutHost.get(), &GAnalytics4::finished);
        withoutHost->sendScreenView(params);

        qputenv("FERROW_ANALYTICS_HOST", server->hostUrl().toUtf8());
        auto configured = client();
        QSignalSpy finished(configured.get(), &GAnalytics4::finished);
        configured->sendCustomItem(params, QStringLiteral("marker"));
        QVERIFY(finished.wait());

        QCOMPARE(firstEvent(onlyPost()).value(QStringLiteral("name")).toString(), QStringLiteral("marker"));
        // A post that is never started must not report itself finished either.
        QVERIFY(silent.isEmpty());
        QVERIFY(hostless.isEmpty());
    }

    // A plain-http host other than loopback: nothing is sent, and the
    // warning names the host without the secret.
    void plainHttpElsewhereSendsNothing()
    {
        // A message handler is a plain function pointer, so the lambda cannot capture anything; a
        // static list is what it can still reach. Being static it outlives the call, hence the
        // clear.
        static QStringList messages;
        messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { messages.append(text); });
        qputenv("FERROW_ANALYTICS_HOST", "http://collect.example.com");
        auto analytics = std::make_unique<GAnalytics4>(
            QStringLiteral("G-1"), QStringLiteral("s3cret"), QStringLiteral("t"), QStringLiteral("1"));
        QSignalSpy finished(analytics.get(), &GAnalytics4::finished);
        GAnalytics4::Params params;
        params.pageTitle = QStringLiteral("Drivers");
        analytics->sendScreenView(params);
        analytics->sendLogin(QStringLiteral("Dispatcher"), QStringLiteral("s"), 1);
        // Put back before the checks, which may return early, and before the wait, so that
        // unrelated messages from the event loop are not collected.
        qInstallMessageHandler(previous);
        qputenv("FERROW_ANALYTICS_HOST", "collect.example.com");

        QVERIFY(!finished.wait(200));
        // Without a message the loop below would pass without having checked anything.
        QVERIFY(!messages.isEmpty());
        for (const QString &message : std::as_const(messages)) {
            QVERIFY2(message.contains(QStringLiteral("collect.example.com")), qPrintable(message));
            QVERIFY2(!message.contains(QStringLiteral("s3cret")), qPrintable(message));
        }
    }

    void aFailedPostStillFinishesOnce()
    {
        qputenv("FERROW_ANALYTICS_HOST", server->hostUrl().toUtf8());
        // The server answers this path with status 500. The client must still finish once and
        // count down to zero, while the sink stays empty.
        QVERIFY(server->armFault(QStringLiteral("/mp/collect"), 500));
        auto analytics = client();
        QSignalSpy finished(analytics.get(), &GAnalytics4::finished);
        analytics->sendScreenView(GAnalytics4::Params());
        QVERIFY(finished.wait());
        QCOMPARE(finished.size(), 1);
        QCOMPARE(analytics->postsUnderWay(), 0);
        QVERIFY(server->sinkEntries(QStringLiteral("collect")).isEmpty());
    }

    void requestAddressesTheCollectionEndpoint_data()
    {
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<QString>("url");
        // A host without a scheme gets https. The secret "a&b" must appear as a%26b, or the text
        // after the ampersand would read as another query parameter.
        QTest::newRow("bare host")
            << QByteArray("collect.example.com")
            << "https://collect.example.com/mp/collect?measurement_id=G-1&api_secret=a%26b";
        QTest::newRow("local stand-in")
            << QByteArray("http://127.0.0.1:8080")
            << "http://127.0.0.1:8080/mp/collect?measurement_id=G-1&api_secret=a%26b";
        QTest::newRow("localhost stand-in")
            << QByteArray("http://localhost:8080")
            << "http://localhost:8080/mp/collect?measurement_id=G-1&api_secret=a%26b";
        QTest::newRow("IPv6 loopback stand-in") << QByteArray(
            "http://[::1]:8080") << "http://[::1]:8080/mp/collect?measurement_id=G-1&api_secret=a%26b";
        // The query carries the secret: never in the clear to another host.
        QTest::newRow("plain http elsewhere") << QByteArray("http://collect.example.com") << QString();
        // Schemes are case-insensitive, so capitals must not get past the rule.
        QTest::newRow("plain http in capitals") << QByteArray("HTTP://collect.example.com") << QString();
        QTest::newRow("plain http to a LAN address") << QByteArray("http://192.168.1.20:8080") << QString();
        // An empty host gives an empty address, the same result as a refused one.
        QTest::newRow("none") << QByteArray() << QString();
    }

    void requestAddressesTheCollectionEndpoint()
    {
        QFETCH(QByteArray, host);
        QFETCH(QString, url);
        qputenv("FERROW_ANALYTICS_HOST", host);
        GAnalytics4 client(
            QStringLiteral("G-1"), QStringLiteral("a&b"), QStringLiteral("T"), QStringLiteral("1"));
        const QNetworkRequest request = client.initRequest();
        // Restored before the checks, so that a failing row does not leave its host behind for
        // others.
        qputenv("FERROW_ANALYTICS_HOST", "collect.example.com");
        QCOMPARE(request.url().toString(QUrl::FullyEncoded), url);
        // A default QUrl is not valid, which is how a caller can tell that there is nothing to
        // send. The content type below is set even then.
        QCOMPARE(request.url().isValid(), !url.isEmpty());
        QCOMPARE(request.header(QNetworkRequest::ContentTypeHeader).toString(),
            QStringLiteral("application/json"));
        // The secret may pass in the query only, never a query separator.
        if (!url.isEmpty())
            QCOMPARE(
                QUrlQuery(request.url()).queryItemValue(QStringLiteral("api_secret"), QUrl::FullyDecoded),
                QStringLiteral("a&b"));
    }
};

// A core application is enough here, as nothing is drawn. The moc output is included below because
// the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestGAnalytics4)
#include "tst_ganalytics4.moc"
