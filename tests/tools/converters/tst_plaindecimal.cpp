#include "tools/converters/PlainDecimal.h"

#include <QLocale>
#include <QTest>

// The quick reader must agree with the general parsers wherever it answers.
class TestPlainDecimal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void agreesWithTheParsers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("plain");

        QTest::newRow("integer") << "1234" << true;
        QTest::newRow("decimals") << "1234.5678" << true;
        QTest::newRow("negative") << "-0.25" << true;
        QTest::newRow("plus sign") << "+5" << true;
        QTest::newRow("leading zeros") << "007.50" << true;
        QTest::newRow("point first") << ".5" << true;
        QTest::newRow("minus point first") << "-.5" << true;
        QTest::newRow("minus zero") << "-0" << true;
        QTest::newRow("long fraction") << "0.1000000000000000055511151231257827" << true;
        QTest::newRow("many digits") << "123456789012345678901234567890" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("sign only") << "-" << false;
        QTest::newRow("point only") << "." << false;
        QTest::newRow("two points") << "1.2.3" << false;
        QTest::newRow("two signs") << "+-5" << false;
        QTest::newRow("blank") << " 5" << false;
        QTest::newRow("group separator") << "1,234.5" << false;
        QTest::newRow("exponent") << "1e5" << false;
        QTest::newRow("word") << "inf" << false;
        QTest::newRow("other digits") << "١٢" << false;
        QTest::newRow("too long") << QString(70, QLatin1Char('1')) << false;
    }
    void agreesWithTheParsers()
    {
        QFETCH(QString, text);
        QFETCH(bool, plain);
        double value = -42;
        QCOMPARE(PlainDecimal::read(text, value), plain);
        if (!plain) {
            QCOMPARE(value, -42.0);
            return;
        }
        bool ok = false;
        QCOMPARE(value, text.toDouble(&ok));
        QVERIFY(ok);
        QCOMPARE(value, QLocale(QLocale::English, QLocale::UnitedStates).toDouble(text, &ok));
        QVERIFY(ok);
    }
};

QTEST_GUILESS_MAIN(TestPlainDecimal)
#include "tst_plaindecimal.moc"
