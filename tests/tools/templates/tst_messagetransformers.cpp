#include "common/SessionFixture.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/templates/DriverMessagesTransformer.h"
#include "tools/templates/OrderMessagesTransformer.h"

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

    // The one request of the log that matches the pattern.
    QVariantMap onlyRequest(const QString &pattern)
    {
        const QVariantList log = session->server().requestLog(pattern);
        return log.size() == 1 ? log.at(0).toMap() : QVariantMap { { "count", log.size() } };
    }

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        QVERIFY2(session->start(), qPrintable(session->error()));
    }

    void init() { session->server().clearRequestLog(); }

    void orderMessage_data()
    {
        QTest::addColumn<bool>("sendPayUnit");
        QTest::addColumn<QString>("query");
        QTest::newRow("without pay unit") << false << "sendPayUnit=false";
        QTest::newRow("with pay unit") << true << "sendPayUnit=true";
    }

    void orderMessage()
    {
        QFETCH(bool, sendPayUnit);
        QFETCH(QString, query);
        session->server().armFault("orders/57/message-template", 200, 1,
            { { "body", QVariantMap { { "message", "Load 57: pick up at 8:00" } } } });
        OrderMessagesTransformer transformer(57, sendPayUnit);
        QSignalSpy transformed(&transformer, &OrderMessagesTransformer::orderTransformed);
        transformer.transformOrder();
        QVERIFY(transformed.wait());
        QCOMPARE(transformed.count(), 1);
        QCOMPARE(transformed.at(0).at(0).toString(), "Load 57: pick up at 8:00");

        const QVariantMap request = onlyRequest("orders/57/message-template");
        QCOMPARE(request.value("method").toString(), "GET");
        QCOMPARE(request.value("path").toString(), "/api/app/orders/57/message-template");
        QCOMPARE(request.value("query").toString(), query);
    }

    void driverMessage()
    {
        session->server().armFault("drivers/3/settlement-message-template/910", 200, 1,
            { { "body", QVariantMap { { "message", "Settlement 910: $1,250.00" } } } });
        DriverMessagesTransformer transformer(DB::ForeignKey(QStringLiteral("3")), DB::ForeignKey(910u));
        QSignalSpy transformed(&transformer, &DriverMessagesTransformer::driverMessageTransformed);
        transformer.transformDriverMessage();
        QVERIFY(transformed.wait());
        QCOMPARE(transformed.count(), 1);
        QCOMPARE(transformed.at(0).at(0).toString(), "Settlement 910: $1,250.00");
        const QVariantMap request = onlyRequest("drivers/*");
        QCOMPARE(request.value("method").toString(), "GET");
        QCOMPARE(request.value("path").toString(), "/api/app/drivers/3/settlement-message-template/910");
    }

    void failuresGiveOneEmptyText_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QVariantMap>("body");
        QTest::newRow("not found") << 404 << QVariantMap { { "message", "No order 57." } };
        QTest::newRow("service error") << 500 << QVariantMap {};
        QTest::newRow("a record without message") << 200 << QVariantMap { { "text", "Load 57" } };
        QTest::newRow("an empty reply") << 200 << QVariantMap {};
    }

    void failuresGiveOneEmptyText()
    {
        QFETCH(int, status);
        QFETCH(QVariantMap, body);
        session->server().armFault("orders/57/message-template", status, 1, { { "body", body } });
        session->server().armFault(
            "drivers/3/settlement-message-template/910", status, 1, { { "body", body } });
        OrderMessagesTransformer order(57, false);
        DriverMessagesTransformer driver(DB::ForeignKey(3u), DB::ForeignKey(910u));
        QSignalSpy orderText(&order, &OrderMessagesTransformer::orderTransformed);
        QSignalSpy driverText(&driver, &DriverMessagesTransformer::driverMessageTransformed);
        order.transformOrder();
        driver.transformDriverMessage();
        QTRY_VERIFY(orderText.count() == 1 && driverText.count() == 1);
        QCOMPARE(orderText.at(0).at(0).toString(), QString());
        QCOMPARE(driverText.at(0).at(0).toString(), QString());
    }

    void transformerGoneBeforeTheAnswer()
    {
        session->server().armFault("orders/58/message-template", 200, 1,
            { { "delayMs", 200 }, { "body", QVariantMap { { "message", "late" } } } });
        auto *transformer = new OrderMessagesTransformer(58, true);
        bool reached = false;
        connect(transformer, &OrderMessagesTransformer::orderTransformed, this, [&] { reached = true; });
        transformer->transformOrder();
        delete transformer;
        // The answer still comes and is dropped; the request cleans up.
        QTRY_COMPARE(session->server().requestLog("orders/58/message-template").size(), 1);
        OrderMessagesTransformer barrier(57, false);
        session->server().armFault(
            "orders/57/message-template", 200, 1, { { "body", QVariantMap { { "message", "x" } } } });
        QSignalSpy done(&barrier, &OrderMessagesTransformer::orderTransformed);
        barrier.transformOrder();
        QVERIFY(done.wait());
        QVERIFY(!reached);
    }
};

QTEST_GUILESS_MAIN(TestMessageTransformers)
#include "tst_messagetransformers.moc"
