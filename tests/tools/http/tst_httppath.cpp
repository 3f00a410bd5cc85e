#include "tools/http/HttpPath.h"

#include <QTest>

// Paths built from a resource and the values that go into it: each value is
// one segment, whatever it holds.
class TestHttpPath : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void valuesBecomeOneSegment_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("path");
        QTest::newRow("an id") << "12" << "api-keys/12";
        QTest::newRow("a slash and dot segments") << "1/../../users" << "api-keys/1%2F..%2F..%2Fusers";
        QTest::newRow("a query and a fragment") << "5?active=true#top" << "api-keys/5%3Factive%3Dtrue%23top";
        QTest::newRow("a dot segment alone") << ".." << "api-keys/%252E%252E";
        QTest::newRow("one dot alone") << "." << "api-keys/%252E";
        QTest::newRow("three dots are a name") << "..." << "api-keys/...";
        QTest::newRow("blanks and a percent sign") << "a b%20" << "api-keys/a%20b%2520";
        QTest::newRow("non-Latin letters") << QString::fromUtf8("Zoë") << "api-keys/Zo%C3%AB";
        QTest::newRow("empty") << "" << "api-keys/";
    }
    void valuesBecomeOneSegment()
    {
        QFETCH(QString, value);
        QFETCH(QString, path);
        QCOMPARE(HttpPath::of(QStringLiteral("api-keys"), value), path);
    }

    void severalValuesAndNumbers()
    {
        QCOMPARE(HttpPath::of(QStringLiteral("drivers"), 7, QStringLiteral("recurring-charges"), qint64(12)),
            QStringLiteral("drivers/7/recurring-charges/12"));
        QCOMPARE(HttpPath::of(QStringLiteral("orders"), QStringLiteral("5/files")), QStringLiteral("orders/5%2Ffiles"));
    }
};

QTEST_APPLESS_MAIN(TestHttpPath)
#include "tst_httppath.moc"
