/*
 * Checks the guard that keeps a QML engine off the network, first as a plain yes or no per
 * address, then through the access manager of a real engine. A refused request still gives a reply
 * object, which finishes with an error, so code waiting for it isn't left hanging.
 */
#include "tools/http/QmlNetworkGuard.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

// What a QML engine may load: the program's resources, local files and inline
// data; any network address is refused without a connection.
class TestQmlNetworkGuard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusesNetworkAddresses_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("http") << QUrl("http://127.0.0.1:9/pixel.png") << false;
        QTest::newRow("https") << QUrl("https://tracker.example.com/p.gif") << false;
        QTest::newRow("ftp") << QUrl("ftp://example.com/x") << false;
        // QUrl turns the scheme into lower case, so capitals are no way past the rule.
        QTest::newRow("upper-case scheme") << QUrl("HTTP://example.com/x") << false;
        QTest::newRow("qrc") << QUrl("qrc:/res/icons/app.png") << true;
        QTest::newRow("data") << QUrl("data:image/png;base64,AAAA") << true;
        QTest::newRow("file") << QUrl("file:///tmp/x.png") << true;
    }
    void refusesNetworkAddresses()
    {
        QFETCH(QUrl, url);
        QFETCH(bool, allowed);
        QCOMPARE(QmlNetworkGuard::allows(url), allowed);
    }

    void engineRepliesWithAnErrorAndSendsNothing()
    {
        QQmlEngine engine;
        // The guard has to be in place before the engine is first asked for its access manager.
        QmlNetworkGuard::install(&engine);
        QNetworkAccessManager *manager = engine.networkAccessManager();
        QVERIFY(manager);
        std::unique_ptr<QNetworkReply> reply(manager->get(QNetworkRequest(QUrl("http://127.0.0.1:9/pixel.png"))));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        QVERIFY(finished.wait(5000));
        // This error tells a refusal from a failed attempt: a real connection to a closed port
        // would report that the connection was refused.
        QCOMPARE(reply->error(), QNetworkReply::ProtocolUnknownError);

        // A local file still loads.
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write("local");
        file.flush();
        std::unique_ptr<QNetworkReply> local(manager->get(QNetworkRequest(QUrl::fromLocalFile(file.fileName()))));
        QSignalSpy localFinished(local.get(), &QNetworkReply::finished);
        // The reply may be finished before the spy is attached, and waiting alone would then time
        // out.
        QVERIFY(local->isFinished() || localFinished.wait(5000));
        QCOMPARE(local->error(), QNetworkReply::NoError);
        QCOMPARE(local->readAll(), QByteArray("local"));
    }
};

QTEST_MAIN(TestQmlNetworkGuard)
#include "tst_qmlnetworkguard.moc"
