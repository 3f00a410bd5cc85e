/*
 * Checks that `HttpDateTime` carries its text unchanged through `QVariant`, comparison and
 * `QDataStream`. The text is not parsed or normalised on the way, so words that are no date
 * survive as well. The variant tests depend on the converters registered in `initTestCase`, which
 * Qt Test runs before the other slots.
 */
#include "application/Application.h"
#include "tools/converters/HttpDateTime.h"

#include <QBuffer>
#include <QDataStream>
#include <QTest>

class TestHttpDateTime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Without this registration `QVariant` knows no way between `QString` and `HttpDateTime`, and
    // `canConvert` below would be false.
    void initTestCase() { Application::registerTypeConverters(); }

    void textSurvivesVariantRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("date-time") << QStringLiteral("2024-01-31T10:00:00");
        QTest::newRow("with zone") << QStringLiteral("2024-03-10T02:30:00.000-06:00");
        QTest::newRow("no date at all") << QStringLiteral("not a date, ünïcode");
        QTest::newRow("empty") << QString();
    }

    void textSurvivesVariantRoundTrip()
    {
        QFETCH(QString, text);
        QVariant v(text);
        QVERIFY(v.canConvert<HttpDateTime>());
        const HttpDateTime value = v.value<HttpDateTime>();
        QCOMPARE(value.toString(), text);
        QVariant back = QVariant::fromValue(value);
        QCOMPARE(back.toString(), text);
        // `toString` above converts a copy for reading; `convert` changes the type held by the
        // variant itself, so both ways are covered.
        QVERIFY(back.convert(QMetaType::fromType<QString>()));
        QCOMPARE(back.toString(), text);
    }

    void emptyTextIsTheDefaultValue()
    {
        QCOMPARE(HttpDateTime::toHttpDateTime(QString()), HttpDateTime());
        QCOMPARE(QVariant(QString()).value<HttpDateTime>(), HttpDateTime());
    }

    void comparesAsText()
    {
        const auto upper = HttpDateTime::toHttpDateTime(QStringLiteral("Abc"));
        const auto lower = HttpDateTime::toHttpDateTime(QStringLiteral("abc"));
        QVERIFY(upper != lower);
        // Order follows the character codes: 'A' (65) comes before 'a' (97), so case counts.
        QVERIFY(upper < lower);
        QVERIFY(!(lower < upper));
        QCOMPARE(QVariant::fromValue(lower), QVariant::fromValue(HttpDateTime::toHttpDateTime(QStringLiteral("abc"))));
    }

    void dataStreamWritesText()
    {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << HttpDateTime::toHttpDateTime(QStringLiteral("2024-01-31"));
        }
        QByteArray expected;
        {
            QDataStream out(&expected, QIODevice::WriteOnly);
            // The same text written as a plain `QString` is the reference: equal bytes mean that
            // the stream format of the value is that of a string, with no type mark or extra
            // field.
            out << QStringLiteral("2024-01-31");
        }
        QCOMPARE(bytes, expected);
        QDataStream in(bytes);
        HttpDateTime read;
        in >> read;
        QCOMPARE(read.toString(), QStringLiteral("2024-01-31"));
    }
};

QTEST_GUILESS_MAIN(TestHttpDateTime)
#include "tst_httpdatetime.moc"
