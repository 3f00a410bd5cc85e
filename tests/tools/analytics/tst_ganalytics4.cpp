#include "common/TestEnvironment.h"
#include "tools/analytics/GAnalytics4.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QSettings>
#include <QTest>
#include <QUrlQuery>
#include <QUuid>

#include <memory>

class TestGAnalytics4 : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        QCoreApplication::setOrganizationName(QStringLiteral("Talvian Logistics"));
        QCoreApplication::setApplicationName(QStringLiteral("Ferrow One"));
        qputenv("FERROW_ANALYTICS_HOST", "collect.example.com");
    }

    void theClientIdIsKeptInThePlatformSettings()
    {
        const QString first = GAnalytics4::getClientId();
        QVERIFY(!QUuid::fromString(first).isNull());
        QVERIFY(!first.startsWith(QLatin1Char('{')));
        QCOMPARE(first.size(), 36);
        QCOMPARE(GAnalytics4::getClientId(), first);

        // What the next run reads: the settings file itself.
        QSettings().sync();
        QSettings stored(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Talvian Logistics"),
            QStringLiteral("Ferrow One"));
        QCOMPARE(stored.value(QStringLiteral("GAnalytics4-cid")).toString(), first);
        QCOMPARE(
            GAnalytics4(QStringLiteral("G-1"), QStringLiteral("s"), QStringLiteral("T"), QStringLiteral("42"))
                .clientId(),
            first);
    }

    void mainObjectNamesClientUserAndTime()
    {
        // A company zone far from the computer's must not move the instant.
        qputenv("TZ", "Pacific/Kiritimati");
        const qint64 before = QDateTime::currentMSecsSinceEpoch() * 1000;
        GAnalytics4 client(QStringLiteral("G-1"), QStringLiteral("secret"), QStringLiteral("Acme Freight"),
            QStringLiteral("42"));
        const QJsonObject object = client.mainObject();
        const qint64 after = QDateTime::currentMSecsSinceEpoch() * 1000;
        qunsetenv("TZ");

        QCOMPARE(object.value(QStringLiteral("client_id")).toString(), GAnalytics4::getClientId());
        QCOMPARE(object.value(QStringLiteral("user_id")).toString(), QStringLiteral("Acme Freight:42"));
        const qint64 stamp = object.value(QStringLiteral("timestamp_micros")).toInteger();
        QVERIFY(stamp >= before && stamp <= after);
        QCOMPARE(object.size(), 3);
    }

    void eventParameters_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("itemId");
        QTest::addColumn<quint32>("engagement");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("nothing but the time") << QString() << QString() << QString() << 1500u
                                              << QByteArray(R"({"engagement_time_msec":"1500"})");
        QTest::newRow("zero time as text")
            << "Drivers" << QString() << QString() << 0u
            << QByteArray(R"({"engagement_time_msec":"0","page_title":"Drivers"})");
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
        if (!itemId.isEmpty()) {
            params.pageReferrer = QStringLiteral("https://h/main");
            params.sessionId = QStringLiteral("s-1");
        }
        QCOMPARE(params.isEmpty(), title.isEmpty() && location.isEmpty() && itemId.isEmpty());
        GAnalytics4 client(
            QStringLiteral("G-1"), QStringLiteral("secret"), QStringLiteral("T"), QStringLiteral("1"));
        QCOMPARE(QJsonDocument(client.paramsToObject(params)).toJson(QJsonDocument::Compact), json);
    }

    void requestAddressesTheCollectionEndpoint_data()
    {
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<QString>("url");
        QTest::newRow("bare host")
            << QByteArray("collect.example.com")
            << "https://collect.example.com/mp/collect?measurement_id=G-1&api_secret=a%26b";
        QTest::newRow("local stand-in")
            << QByteArray("http://127.0.0.1:8080")
            << "http://127.0.0.1:8080/mp/collect?measurement_id=G-1&api_secret=a%26b";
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
        qputenv("FERROW_ANALYTICS_HOST", "collect.example.com");
        QCOMPARE(request.url().toString(QUrl::FullyEncoded), url);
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

QTEST_GUILESS_MAIN(TestGAnalytics4)
#include "tst_ganalytics4.moc"
