/*
 * Runs the order and driver message transformers against a test service that renders the texts.
 * initTestCase starts the session, stores the templates and finds the records, and the tests share
 * the resulting ids. A test makes a transformer, watches its signal, starts it and then reads the
 * service's request log to see what was sent. Failures have to arrive through the same signal as
 * an empty text, so a caller waiting for an answer gets one in either case.
 */
#include "common/SessionFixture.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/support/HttpTestSupport.h"
#include "tools/templates/DriverMessagesTransformer.h"
#include "tools/templates/OrderMessagesTransformer.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The messages the service fills from the company's templates: the request
// each transformer sends, and the one signal it gives back.
class TestMessageTransformers : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> session;
    // Ids of the records shared by the tests, set once in initTestCase. 0 means not found, which
    // the checks there turn into a failure.
    uint orderId = 0;
    uint driverId = 0;
    uint settlementId = 0;

    // The one request of the log that matches the pattern.
    QVariantMap onlyRequest(const QString &pattern)
    {
        const QVariantList log = session->server().requestLog(pattern);
        // With no match or several, the map holds just the count. Its "method" and "path" are then
        // empty, so the caller's comparison fails instead of looking at an arbitrary request.
        return log.size() == 1 ? log.at(0).toMap() : QVariantMap { { "count", log.size() } };
    }

    // Stores a record as a page would and answers its id.
    uint create(const QString &path, const HttpParams &record)
    {
        HttpRequest request;
        request.post(path, record);
        const HttpResult result = HttpTestSupport::waitForResult(request);
        return result.isSuccess() ? result.document.object().value(QLatin1String("id")).toVariant().toUInt()
                                  : 0;
    }

    // The id of the first row of a list whose fields hold the values given.
    uint firstOf(const QString &path, const QVariantMap &values)
    {
        HttpRequest request;
        // The fields asked for are the id and the keys to compare, for example
        // "drivers/list?fields=id,firstName,lastName&limit=10000". The rows are matched here and
        // not by the service, so the limit has to be large enough to bring the wanted row.
        request.get(QStringLiteral("%1/list?fields=id,%2&limit=10000").arg(path, values.keys().join(',')));
        const HttpResult result = HttpTestSupport::waitForResult(request);
        for (const QJsonValue row : result.document.object().value(QLatin1String("items")).toArray()) {
            // Values are compared as text, so an unsigned id matches the number that came from
            // JSON.
            const QVariantMap record = row.toObject().toVariantMap();
            bool matches = true;
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                matches = matches && record.value(it.key()).toString() == it.value().toString();
            if (matches)
                return record.value(QLatin1String("id")).toUInt();
        }
        return 0;
    }

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        // The session must be up first: the requests below go to its server.
        QVERIFY2(session->start(), qPrintable(session->error()));
        // The company's templates and the records they are filled from: its
        // order message as Preferences -> Message Templates stores it, its
        // settlement message as a template record.
        HttpRequest preferences;
        // The part between {{#sendPayUnit}} and {{/sendPayUnit}} appears only when the flag is
        // set, which is what the two rows of orderMessage tell apart.
        preferences.postBulk(QStringLiteral("preferences"),
            { QVariantMap { { "key", QVariantMap { { "name", "TemplateOrderPickup" }, { "companyId", 0 } } },
                { "value",
                    "Load {{orderNumber}} from {{pickupCity}}{{#sendPayUnit}}, with "
                    "pay{{/sendPayUnit}}." } } });
        QVERIFY(HttpTestSupport::waitForResult(preferences).isSuccess());
        QVERIFY(create("message-templates",
            { { "name", "settlement" }, { "body", "{{driver.fullName}}: settlement {{settlement.id}}" } }));
        // An order as the service books it: its number and pickup city are the service's.
        orderId = session->server()
                      .addRecords(session->tenant(), QStringLiteral("orders"),
                          QVariantMap { { "orderNumber", "NW-57" }, { "pickupCity", "Tulsa" } })
                      .value(0)
                      .toMap()
                      .value("id")
                      .toUInt();
        // An empty answer passes through the chain above as empty values and ends as 0, so this
        // one check covers each step of it.
        QVERIFY(orderId);
        // Settlements are the pay runs' alone: the demo driver Maria Lopez
        // and one of her stored settlements.
        driverId = firstOf("drivers", { { "firstName", "Maria" }, { "lastName", "Lopez" } });
        QVERIFY(driverId);
        // Needs the driver's id from the step before, since the settlement is looked up by its
        // driver.
        settlementId = firstOf("settlements", { { "driverId", driverId } });
        QVERIFY(settlementId);
    }

    // Runs before each test function and each data row. Without it, onlyRequest() would also count
    // the requests of the setup and of earlier rows.
    void init() { session->server().clearRequestLog(); }

    void orderMessage_data()
    {
        QTest::addColumn<bool>("sendPayUnit");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("message");
        QTest::newRow("without pay unit") << false << "sendPayUnit=false"
                                          << "Load NW-57 from Tulsa.";
        QTest::newRow("with pay unit") << true << "sendPayUnit=true"
                                       << "Load NW-57 from Tulsa, with pay.";
    }

    void orderMessage()
    {
        QFETCH(bool, sendPayUnit);
        QFETCH(QString, query);
        QFETCH(QString, message);
        OrderMessagesTransformer transformer(orderId, sendPayUnit);
        // The spy has to exist before the start, or it could miss the signal. wait() then runs the
        // event loop in which the reply arrives.
        QSignalSpy transformed(&transformer, &OrderMessagesTransformer::orderTransformed);
        transformer.transformOrder();
        QVERIFY(transformed.wait());
        QCOMPARE(transformed.count(), 1);
        QCOMPARE(transformed.at(0).at(0).toString(), message);

        // The pattern leaves out the "/api/app/" prefix, while the logged path contains it.
        const QVariantMap request = onlyRequest("orders/*");
        QCOMPARE(request.value("method").toString(), "GET");
        QCOMPARE(request.value("path").toString(),
            QStringLiteral("/api/app/orders/%1/message-template").arg(orderId));
        QCOMPARE(request.value("query").toString(), query);
    }

    void driverMessage()
    {
        // Braces are needed here: with parentheses, the line would declare a function taking two
        // DB::ForeignKey parameters.
        DriverMessagesTransformer transformer { DB::ForeignKey(driverId), DB::ForeignKey(settlementId) };
        QSignalSpy transformed(&transformer, &DriverMessagesTransformer::driverMessageTransformed);
        transformer.transformDriverMessage();
        QVERIFY(transformed.wait());
        QCOMPARE(transformed.count(), 1);
        QCOMPARE(
            transformed.at(0).at(0).toString(), QStringLiteral("Maria Lopez: settlement %1").arg(settlementId));
        const QVariantMap request = onlyRequest("drivers/*");
        QCOMPARE(request.value("method").toString(), "GET");
        QCOMPARE(request.value("path").toString(),
            QStringLiteral("/api/app/drivers/%1/settlement-message-template/%2")
                .arg(driverId)
                .arg(settlementId));
    }

    // Three kinds of failure: the service does not know the records, it answers with an error, or
    // it answers 200 with a body that lacks the message. The last kind shows that the status alone
    // does not decide.
    void failuresGiveOneEmptyText_data()
    {
        QTest::addColumn<bool>("knownRecords");
        QTest::addColumn<int>("status"); // of the armed fault; 0: none
        QTest::addColumn<QVariantMap>("body");
        QTest::newRow("unknown order and driver") << false << 0 << QVariantMap {};
        QTest::newRow("service error") << true << 500 << QVariantMap {};
        QTest::newRow("a record without message") << true << 200 << QVariantMap { { "text", "Load NW-57" } };
        QTest::newRow("an empty reply") << true << 200 << QVariantMap {};
    }

    void failuresGiveOneEmptyText()
    {
        QFETCH(bool, knownRecords);
        QFETCH(int, status);
        QFETCH(QVariantMap, body);
        // Without a fault, the requests reach the service's own handling. With one, both paths are
        // armed, because both transformers run in the same row.
        if (status) {
            session->server().armFault("orders/*", status, 1, { { "body", body } });
            session->server().armFault("drivers/*", status, 1, { { "body", body } });
        }
        // An id that no record has. The settlement id stays a real one, so in the driver's request
        // the driver is what is unknown.
        const uint unknown = 999999;
        OrderMessagesTransformer order(knownRecords ? orderId : unknown, false);
        DriverMessagesTransformer driver(
            DB::ForeignKey(knownRecords ? driverId : unknown), DB::ForeignKey(settlementId));
        QSignalSpy orderText(&order, &OrderMessagesTransformer::orderTransformed);
        QSignalSpy driverText(&driver, &DriverMessagesTransformer::driverMessageTransformed);
        order.transformOrder();
        driver.transformDriverMessage();
        // Both requests are under way at once and may finish in either order, so the wait is for
        // both signals together.
        QTRY_VERIFY(orderText.count() == 1 && driverText.count() == 1);
        QCOMPARE(orderText.at(0).at(0).toString(), QString());
        QCOMPARE(driverText.at(0).at(0).toString(), QString());
        // Shows that the empty texts came from a 404 of the service and not from a request that
        // was never sent.
        if (!status) {
            QCOMPARE(onlyRequest("orders/*").value("status").toInt(), 404);
            QCOMPARE(onlyRequest("drivers/*").value("status").toInt(), 404);
        }
    }

    // Deletes the transformer while its request is pending. The delay keeps the answer from
    // arriving before the deletion, and the heap object allows deleting it at that moment.
    void transformerGoneBeforeTheAnswer()
    {
        session->server().armDelay("orders/*", 200);
        auto *transformer = new OrderMessagesTransformer(orderId, true);
        bool reached = false;
        connect(transformer, &OrderMessagesTransformer::orderTransformed, this, [&] { reached = true; });
        transformer->transformOrder();
        delete transformer;
        // The answer still comes and is dropped; the request cleans up.
        QTRY_COMPARE(session->server().requestLog("orders/*").size(), 1);
        // A second, complete request keeps the event loop running after the first has reached the
        // log, which leaves time for a late signal to show itself in the flag.
        OrderMessagesTransformer barrier(orderId, false);
        QSignalSpy done(&barrier, &OrderMessagesTransformer::orderTransformed);
        barrier.transformOrder();
        QVERIFY(done.wait());
        QVERIFY(!reached);
    }
};

QTEST_GUILESS_MAIN(TestMessageTransformers)
#include "tst_messagetransformers.moc"
